// A field that reads and assigns like a plain value but lets its owner act on
// every assignment, so that handlers can write `Frame->Left = Frame->Left + 4;`
// and the scene still learns which area to repaint.
#pragma once

template <typename T, typename Owner>
class Property {
public:
    using Setter = void (Owner::*)(T);

    Property(Owner& owner, Setter setter, T initial)
        : m_owner(owner)
        , m_setter(setter)
        , m_value(initial)
    {
    }
    Property(const Property&) = delete;

    Property& operator=(T value)
    {
        (m_owner.*m_setter)(value);
        return *this;
    }
    Property& operator=(const Property& other) { return *this = other.get(); }

    operator T() const { return m_value; }
    [[nodiscard]] const T& get() const { return m_value; }

private:
    friend Owner;  // only the owner's setter stores the value

    Owner& m_owner;
    Setter m_setter;
    T m_value;
};
