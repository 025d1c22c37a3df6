#pragma once
// Lists of strings. TStrings is the interface that controls with items or lines offer;
// TStringList keeps its strings itself.

#include "ui/base/Object.h"
#include "ui/base/Types.h"

#include <string>
#include <vector>

namespace ui {

class TStrings : public TPersistent {
public:
    UI_CLASS(TStrings, TPersistent)

    virtual int Count() const = 0;
    virtual std::string Strings(int index) const = 0;
    virtual void Put(int index, const std::string& s) = 0;
    virtual void Insert(int index, const std::string& s) = 0;
    virtual void Delete(int index) = 0;
    virtual void Clear() = 0;

    int Add(const std::string& s);
    int IndexOf(const std::string& s) const;
    // The lines joined, each followed by a line break.
    std::string Text() const;
    // Replaces the lines by those of text, split at line breaks.
    void SetText(const std::string& text);
    // Replaces the content by a copy of the other list's lines.
    void Assign(const TStrings& other);
    // A list that keeps its lines elsewhere (a memo's text) takes them all at once.
    virtual void Assign(const std::vector<std::string>& lines);
    std::vector<std::string> ToVector() const;

    TNotifyEvent OnChange;

protected:
    void Changed();
    void CheckIndex(int index, int count) const;
};

class TStringList : public TStrings {
public:
    TStringList() = default;
    TStringList(std::initializer_list<std::string> lines) : FLines(lines) {}
    UI_CLASS(TStringList, TStrings)

    int Count() const override { return static_cast<int>(FLines.size()); }
    std::string Strings(int index) const override;
    void Put(int index, const std::string& s) override;
    void Insert(int index, const std::string& s) override;
    void Delete(int index) override;
    void Clear() override;

private:
    std::vector<std::string> FLines;
};

} // namespace ui
