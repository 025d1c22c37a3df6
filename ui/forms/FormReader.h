#pragma once
// Builds a form from its stored definition: creates the components in file order, applies
// their properties in file order, resolves references and binds handlers once every
// component exists, and keeps them all marked as loading until then.

#include "ui/forms/ClassRegistry.h"
#include "ui/forms/FormParser.h"

#include <string>

namespace ui {

class TCustomForm;

class TFormReader {
public:
    // Reads the named resource.
    explicit TFormReader(const std::string& resourceName);
    // Reads the given text; fileName is only for messages.
    TFormReader(std::string text, std::string fileName);

    // Throws EReadError naming the file, the line and what is wrong.
    void ReadInto(TCustomForm& form);

private:
    void ApplyProperties(TPersistent& target, const std::string& className, const TObjectDefinition& def);
    void ApplyProperty(TPersistent& target, const std::string& className, const TPropertyDefinition& prop);
    void CreateChildren(TComponent& parent, const TObjectDefinition& def);

    std::string FText;
    std::string FFileName;
    TReadContext FContext;
    std::vector<TComponent*> FLoading;
};

} // namespace ui
