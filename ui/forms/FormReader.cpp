/*
 * Builds a live form from its stored text: the definitions are parsed, components are created
 * depth first with their properties, then the deferred references and handlers are bound, and last
 * every component is told that loading is over. FContext carries the root, the deferred work and
 * the name of the file being read, which changes as parts are entered and left. FLoading remembers
 * each component with its file and line for the final step. The order matters, since a reference
 * may name a component that stands later in the file.
 */
#include "ui/forms/FormReader.h"

#include "ui/base/Exception.h"
#include "ui/base/Resources.h"
#include "ui/core/Form.h"

#include <algorithm>
#include <utility>

namespace ui {

namespace {

// The stored forms being read now. A component that reads the form it stands in, while that
// form is being read, would recurse until the stack ends.
std::vector<std::string>& FormsBeingRead() {
    // Shared by all readers and used as a stack, with parts entered alongside forms.
    static std::vector<std::string> names;
    return names;
}

// Ties the entry to a scope, so a read that throws also removes it. The destructor pops the last
// name, hence marks must end in reverse order and a copy would remove someone else's entry.
class TReadingMark {
public:
    explicit TReadingMark(const std::string& fileName) { FormsBeingRead().push_back(fileName); }
    ~TReadingMark() { FormsBeingRead().pop_back(); }
    TReadingMark(const TReadingMark&) = delete;
    TReadingMark& operator=(const TReadingMark&) = delete;
};

} // namespace

void ReadForm(TCustomForm& form, const std::string& resourceName) {
    TFormReader(resourceName).ReadInto(form);
    // Reached only when the whole form was read without a fault.
    form.DoCreate();
}

TFormReader::TFormReader(const std::string& resourceName) : FFileName(resourceName) {
    const auto bytes = FindResource(resourceName);
    FText.assign(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

TFormReader::TFormReader(std::string text, std::string fileName)
    : FText(std::move(text)), FFileName(std::move(fileName)) {}

template <class F> void TFormReader::AtLine(int line, const std::string& prefix, F step) {
    try {
        step();
    } catch (const EReadError&) {
        // Such an error already names its place. Passing it on unchanged keeps, for instance, the
        // file and line inside a part when IncludePart's call fails in the parser.
        throw;
    } catch (const Exception& e) {
        FContext.Fail(line, prefix + e.Message());
    }
}

void TFormReader::ReadInto(TCustomForm& form) {
    // Must come before the mark is set, or the form would find its own name.
    if (std::ranges::find(FormsBeingRead(), FFileName) != FormsBeingRead().end())
        throw EReadError(FFileName + ": read again while it is being read (a component of it reads it)");
    const TReadingMark mark(FFileName);
    Read(form, ParseForm(FText, FFileName));
}

void TFormReader::Read(TCustomForm& form, const TObjectDefinition& root) {
    FContext.FileName = FFileName;
    FContext.Root = &form;
    FContext.FindHandler = [&form](const std::string& name) {
        return form.FindHandler(name);
    };
    if (root.ClassName != form.ClassName())
        FContext.Fail(root.Line, "the form is of class " + root.ClassName + ", not " + form.ClassName());
    form.BeginLoading();
    // The form goes in first and each parent before its children, which is also the order of the
    // Loaded calls.
    FLoading.push_back({&form, FFileName, root.Line});
    AtLine(root.Line, "", [&] { form.SetName(root.Name); });
    // A form class publishes nothing of its own unless it registers itself.
    ApplyProperties(form, TClassRegistry::Find(form.ClassName()) ? form.ClassName() : "TForm", root);
    CreateComponents(form, root.Children);
    // Each item gets back the file name it was queued under, so a bad reference in a part is
    // reported against that part. The work must not call Defer, as growing the vector would
    // invalidate this loop.
    for (const TReadContext::TDeferred& deferred : FContext.Deferred) {
        FContext.FileName = deferred.FileName;
        deferred.Work();
    }
    FinishLoading();
}

void TFormReader::CreateComponents(TComponent& parent, const std::vector<TObjectDefinition>& definitions) {
    for (const TObjectDefinition& definition : definitions) {
        if (definition.Part.empty())
            CreateComponent(parent, definition);
        else
            IncludePart(parent, definition);
    }
}

void TFormReader::CreateComponent(TComponent& parent, const TObjectDefinition& child) {
    const TClassInfo* info = TClassRegistry::Find(child.ClassName);
    // Create is empty for a registered class that is no component or cannot be constructed from an
    // owner alone.
    if (!info || !info->Create)
        FContext.Fail(child.Line, "unknown class " + child.ClassName);
    // A form class reads its own stored form when it is made.
    if (TClassRegistry::InheritsFrom(child.ClassName, TCustomForm::StaticClassName()))
        FContext.Fail(child.Line,
                      "a form cannot hold the form " + child.Name + " of class " + child.ClassName);
    // The form owns components at every depth; the nesting in the file sets only the parent,
    // below.
    TComponent* component = info->Create(FContext.Root);
    component->BeginLoading();
    FLoading.push_back({component, FContext.FileName, child.Line});
    AtLine(child.Line, "", [&] {
        component->SetName(child.Name);
        component->SetParentComponent(&parent);
    });
    ApplyProperties(*component, child.ClassName, child);
    CreateComponents(*component, child.Children);
}

void TFormReader::IncludePart(TComponent& parent, const TObjectDefinition& include) {
    // Catches loops of any length: if part A includes B and B includes A, A is still on the stack.
    // Including a part twice in a row is allowed, since its mark ends with this method.
    if (std::ranges::find(FormsBeingRead(), include.Part) != FormsBeingRead().end())
        FContext.Fail(include.Line, "the part " + include.Part + " is included while it is being read");
    std::vector<TObjectDefinition> components;
    AtLine(include.Line, "", [&] {
        const auto bytes = FindResource(include.Part);
        components = ParseFormPart(
            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), include.Part);
    });
    const TReadingMark mark(include.Part);
    // Switched only after parsing, so a failed lookup is reported at the include line of the
    // including file. From here on, faults, deferred work and FLoading entries name the part,
    // until the name is put back for the entries that follow.
    const std::string includer = std::exchange(FContext.FileName, include.Part);
    CreateComponents(parent, components);
    FContext.FileName = includer;
}

// A component that finds its stored values inconsistent once all are in says so here, and
// the fault is reported at the component's line.
void TFormReader::FinishLoading() {
    for (const TLoadingComponent& loading : FLoading) {
        FContext.FileName = loading.FileName;
        AtLine(loading.Line, loading.Component->Name() + ": ", [&loading] { loading.Component->Loaded(); });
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
    // Set is null for a property that holds an object, so assigning to Font itself is refused
    // here.
    if (!info || !info->Set)
        FContext.Fail(prop.Line, "unknown property " + path + " of " + objectClass);
    // References and handlers only queue their work in Set; their faults come later, from the loop
    // in Read, without this prefix.
    AtLine(prop.Line, "property " + prop.Path + ": ", [&] { info->Set(*object, prop.Value, FContext); });
}

} // namespace ui
