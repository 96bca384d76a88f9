#pragma once

#include <QObject>

#include <utility>

namespace plumcrest {

// An object whose observable properties announce every assignment. Observers connect to
// aboutToChange; a view coalesces the announcements of one turn of the event loop into one redraw.
class ObservableObject : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    // Emitted synchronously just before the named property takes its new value, once per
    // assignment, whether or not the value differs.
    void aboutToChange(const char* property);
};

// One observable property of an ObservableObject. Reading is free; every assignment announces.
template <class T>
class Observable {
public:
    Observable(ObservableObject* owner, const char* name, T initial)
        : m_owner(owner)
        , m_name(name)
        , m_value(std::move(initial))
    {
    }
    Observable(const Observable&) = delete;
    // Copying would rebind the owner; assign the other property's value() instead.
    Observable& operator=(const Observable&) = delete;

    Observable& operator=(T value)
    {
        emit m_owner->aboutToChange(m_name);
        m_value = std::move(value);
        return *this;
    }

    const T& value() const { return m_value; }
    operator const T&() const { return m_value; }
    const T* operator->() const { return &m_value; }
    const char* name() const { return m_name; }

private:
    ObservableObject* m_owner;
    const char* m_name;
    T m_value;
};

}  // namespace plumcrest
