#include "ui/base/Object.h"

#include "ui/base/Ref.h"

namespace ui {

void TObject::ReleaseReferences() {
    while (TRefLink* reference = FReferences) {
        reference->Unlink();
        // A copy runs: the handler may re-point or destroy the reference.
        if (const std::function<void()> onRelease = reference->FOnRelease)
            onRelease();
    }
}

} // namespace ui
