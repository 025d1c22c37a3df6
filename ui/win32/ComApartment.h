#pragma once
// COM, which the imaging component needs, entered once on each thread that decodes or encodes a
// picture, and left when the thread ends. Internal to the backend.

namespace ui::win32 {

class ComApartment {
public:
    // Enters the calling thread into a single-threaded apartment the first time it asks; a
    // thread that another part already entered into COM (of either kind) keeps what it has.
    static void EnsureOnThisThread();

    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

private:
    ComApartment();
    ~ComApartment();

    bool FEntered = false;
};

} // namespace ui::win32
