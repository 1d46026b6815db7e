#pragma once

#include <utility>

namespace engine {

// How every platform service is reached:
//
//     Http::Instance().Send(request);              the installed form
//     auto& server = Http::Install<FakeHttp>();    a fresh one
//     Http::As<FakeHttp>().requests                the installed one, for a test to look into
//
// With nothing installed a service is its test form, so tests need no set-up and never touch the real machine.
template <class Interface, class TestForm>
class Service {
public:
    virtual ~Service() = default;

    static Interface& Instance() { return _installed ? *_installed : Install<TestForm>(); }

    template <class Form, class... Args>
    static Form& Install(Args&&... args) {
        auto* form = new Form(std::forward<Args>(args)...);
        delete std::exchange(_installed, form);
        return *form;
    }

    template <class Form = TestForm>
    static Form& As() {
        return dynamic_cast<Form&>(Instance());
    }

private:
    // Never freed at exit, so that the destructor of any other static may still use it.
    static inline Interface* _installed = nullptr;
};

} // namespace engine
