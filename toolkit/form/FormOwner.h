// What every front end's application is first: the owner of the program's
// main form. The program names the form's class once, through the pointer it
// keeps to it (createForm(Form1)); the application then owns the form, and
// shows it in its own way.
#pragma once

#include "Form.h"

#include <cassert>
#include <memory>
#include <type_traits>

class FormOwner {
public:
    // Creates the main form, then raises its create event.
    template <typename F>
    void createForm(F*& reference)
    {
        static_assert(std::is_base_of_v<Form, F>, "the main form is a form");
        reference = new F();
        m_form.reset(reference);
        reference->create();
    }

protected:
    FormOwner() = default;
    ~FormOwner() = default;  // an application is never deleted as its owner part
    FormOwner(const FormOwner&) = delete;
    FormOwner& operator=(const FormOwner&) = delete;

    [[nodiscard]] Form& form() const
    {
        assert(m_form && "the program creates its form before it runs");
        return *m_form;
    }

private:
    std::unique_ptr<Form> m_form;
};
