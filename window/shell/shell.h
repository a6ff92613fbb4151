#pragma once

#include <cstdint>
#include <string>

namespace shell {

// How the started program's window is to appear.
enum class ShowCommand { Show, Restore };

// One request to the platform's shell: "open" a document or address, or, with
// no operation, start the program `file` with `parameters`.
struct Request {
    std::uintptr_t owner = 0; // the asking window's native handle
    std::string operation;
    std::string file;
    std::string parameters;
    ShowCommand show = ShowCommand::Show;

    bool operator==(const Request&) const = default;
};

// The platform's shell. Requests are fire-and-forget: nothing is reported back.
class Shell {
public:
    virtual ~Shell() = default;
    virtual void Execute(const Request& request) = 0;
};

} // namespace shell
