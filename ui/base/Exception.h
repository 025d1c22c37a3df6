#pragma once
// The layer's exceptions. Each kind carries a message for the user; none of them ever
// crosses into the Qt event loop (every entry from Qt catches and reports them).

#include <stdexcept>
#include <string>

namespace ui {

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    std::string Message() const { return what(); }
};

// A stored form that cannot be read: the message names the file, the line and the fault.
class EReadError : public Exception {
    using Exception::Exception;
};
// A picture whose data cannot be decoded.
class EInvalidGraphic : public Exception {
    using Exception::Exception;
};
// A resource that the program does not hold.
class EResNotFound : public Exception {
    using Exception::Exception;
};
// An operation that the current state of a component does not allow.
class EInvalidOperation : public Exception {
    using Exception::Exception;
};
// A component name that is not valid or already taken within its owner.
class EComponentError : public Exception {
    using Exception::Exception;
};
// The system cannot give what is asked for (a timer, say).
class EOutOfResources : public Exception {
    using Exception::Exception;
};
// An object that is not of the class an operation needs.
class EInvalidCast : public Exception {
    using Exception::Exception;
};
// An index outside a list.
class EListError : public Exception {
    using Exception::Exception;
};

// Hands an exception that escaped a handler to the application's standard report (an error
// box), so that the program goes on.
void ReportException(const std::exception& e);
// Reports the exception being handled, inside a catch block: a std::exception with its own
// message, anything else thrown (an int, say) as an unknown error.
void ReportCurrentException();

} // namespace ui
