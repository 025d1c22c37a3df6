#pragma once
// Builds a form from its stored definition: creates the components in file order, applies
// their properties in file order, resolves references and binds handlers once every
// component exists, and keeps them all marked as loading until then.

#include "ui/forms/ClassRegistry.h"
#include "ui/forms/FormParser.h"

#include <string>

namespace ui {

class TCustomForm;

// Reads the stored definition of form from the named resource: sets the form's own properties,
// creates its components, resolves references, binds handlers, then fires OnCreate. Throws
// EReadError naming the file and line of any fault. A form class calls it from its constructor.
void ReadForm(TCustomForm& form, const std::string& resourceName);

class TFormReader {
public:
    // Reads the named resource.
    explicit TFormReader(const std::string& resourceName);
    // Reads the given text; fileName is only for messages.
    TFormReader(std::string text, std::string fileName);

    // Throws EReadError naming the file, the line and what is wrong. A stored form holds no
    // forms, and is not read again while it is being read: either would recurse without end.
    // The stored parts that it includes are read from the program's resources into the same
    // form, as if their components were written in their place, and no more than once at a
    // time: a part that includes itself is a fault.
    void ReadInto(TCustomForm& form);

private:
    struct TLoadingComponent {
        TComponent* Component;
        std::string FileName;
        int Line;
    };

    void Read(TCustomForm& form, const TObjectDefinition& root);
    void ApplyProperties(TPersistent& target, const std::string& className, const TObjectDefinition& def);
    void ApplyProperty(TPersistent& target, const std::string& className, const TPropertyDefinition& prop);
    // Makes the components that the definitions describe, and those of the parts they include,
    // as children of parent, in order.
    void CreateComponents(TComponent& parent, const std::vector<TObjectDefinition>& definitions);
    void CreateComponent(TComponent& parent, const TObjectDefinition& definition);
    // Makes the components of the part that the include names as children of parent.
    void IncludePart(TComponent& parent, const TObjectDefinition& include);
    void FinishLoading();
    // Runs step; an error of the layer in it becomes a read error at line, its message after prefix.
    template <class F> void AtLine(int line, const std::string& prefix, F step);

    std::string FText;
    std::string FFileName;
    TReadContext FContext;
    std::vector<TLoadingComponent> FLoading;
};

} // namespace ui
