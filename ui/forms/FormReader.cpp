#include "ui/forms/FormReader.h"

#include "ui/core/Exception.h"
#include "ui/core/Form.h"
#include "ui/forms/Resources.h"

namespace ui {

TFormReader::TFormReader(const std::string& resourceName) : FFileName(resourceName) {
    const auto bytes = FindResource(resourceName);
    FText.assign(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

TFormReader::TFormReader(std::string text, std::string fileName)
    : FText(std::move(text)), FFileName(std::move(fileName)) {}

void TFormReader::ReadInto(TCustomForm& form) {
    const TObjectDefinition root = ParseForm(FText, FFileName);
    FContext.FileName = FFileName;
    FContext.Root = &form;
    FContext.FindHandler = [&form](const std::string& name) {
        return form.FindHandler(name);
    };
    if (root.ClassName != form.ClassName())
        FContext.Fail(root.Line, "the form is of class " + root.ClassName + ", not " + form.ClassName());
    form.BeginLoading();
    FLoading.push_back(&form);
    try {
        form.SetName(root.Name);
    } catch (const Exception& e) {
        FContext.Fail(root.Line, e.Message());
    }
    // A form class publishes nothing of its own unless it registers itself.
    ApplyProperties(form, TClassRegistry::Find(form.ClassName()) ? form.ClassName() : "TForm", root);
    CreateChildren(form, root);
    for (auto& deferred : FContext.Deferred)
        deferred();
    for (TComponent* component : FLoading)
        component->Loaded();
}

void TFormReader::CreateChildren(TComponent& parent, const TObjectDefinition& def) {
    for (const TObjectDefinition& child : def.Children) {
        const TClassInfo* info = TClassRegistry::Find(child.ClassName);
        if (!info || !info->Create)
            FContext.Fail(child.Line, "unknown class " + child.ClassName);
        TComponent* component = info->Create(FContext.Root);
        component->BeginLoading();
        FLoading.push_back(component);
        try {
            component->SetName(child.Name);
            component->SetParentComponent(&parent);
        } catch (const Exception& e) {
            FContext.Fail(child.Line, e.Message());
        }
        ApplyProperties(*component, child.ClassName, child);
        CreateChildren(*component, child);
    }
}

void TFormReader::ApplyProperties(TPersistent& target, const std::string& className,
                                  const TObjectDefinition& def) {
    for (const TPropertyDefinition& prop : def.Properties)
        ApplyProperty(target, className, prop);
}

void TFormReader::ApplyProperty(TPersistent& target, const std::string& className,
                                const TPropertyDefinition& prop) {
    TPersistent* object = &target;
    std::string objectClass = className;
    std::string path = prop.Path;
    // Walk "Font.Height" down to the object that has the last part.
    for (size_t dot; (dot = path.find('.')) != std::string::npos; path = path.substr(dot + 1)) {
        const std::string head = path.substr(0, dot);
        const TPropertyInfo* info = TClassRegistry::FindProperty(objectClass, head);
        if (!info || !info->Object)
            FContext.Fail(prop.Line, "unknown property " + head + " of " + objectClass);
        object = info->Object(*object);
        objectClass = object->ClassName();
    }
    const TPropertyInfo* info = TClassRegistry::FindProperty(objectClass, path);
    if (!info || !info->Set)
        FContext.Fail(prop.Line, "unknown property " + path + " of " + objectClass);
    try {
        info->Set(*object, prop.Value, FContext);
    } catch (const EReadError&) {
        throw;
    } catch (const Exception& e) {
        FContext.Fail(prop.Line, "property " + prop.Path + ": " + e.Message());
    }
}

} // namespace ui
