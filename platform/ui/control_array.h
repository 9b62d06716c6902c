#pragma once

#include <QWidget>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

// Controls that share a name and one handler, told apart by their index.
// Elements placed when the form is built are adopted; further elements are
// created at run time from the template (the lowest element) and removed
// again. A new element starts hidden, so the caller places it first. Indexing a
// missing element throws std::out_of_range.
template <class T>
class ControlArray {
public:
    // Makes a new element like the template; the default copies parent,
    // geometry, font, tool tip and enabled state.
    using Factory = std::function<T*(T* templ, int index)>;
    // Runs for every element, adopted or created: connect its handlers here.
    using Hook = std::function<void(T* element, int index)>;

    explicit ControlArray(Hook onElement = {}, Factory factory = {})
        : hook_(std::move(onElement))
        , factory_(factory ? std::move(factory) : Factory(&ControlArray::copyOf))
    {
    }
    ControlArray(const ControlArray&) = delete;
    ControlArray& operator=(const ControlArray&) = delete;

    void setHook(Hook h) { hook_ = std::move(h); }

    // A design-time element; its lifetime stays with its parent widget.
    void adopt(int index, T* element)
    {
        if (!element || elements_.count(index))
            return;
        elements_[index] = {element, false};
        if (hook_)
            hook_(element, index);
    }

    // Creates element `index`; nullptr when it exists already or there is no template.
    T* load(int index)
    {
        if (elements_.count(index) || elements_.empty())
            return nullptr;
        T* e = factory_(elements_.begin()->second.widget, index);
        if (!e)
            return nullptr;
        e->hide();
        elements_[index] = {e, true};
        if (hook_)
            hook_(e, index);
        return e;
    }

    // Removes an element created at run time; design-time elements stay.
    bool unload(int index)
    {
        auto it = elements_.find(index);
        if (it == elements_.end() || !it->second.created)
            return false;
        T* e = it->second.widget;
        elements_.erase(it);
        e->hide();
        e->deleteLater();
        return true;
    }

    // Removes every element created at run time.
    void unloadCreated()
    {
        for (int i : indices())
            unload(i);
    }

    T* operator()(int index) const
    {
        auto it = elements_.find(index);
        if (it == elements_.end())
            throw std::out_of_range("control array has no element " + std::to_string(index));
        return it->second.widget;
    }
    T* find(int index) const
    {
        auto it = elements_.find(index);
        return it == elements_.end() ? nullptr : it->second.widget;
    }
    bool exists(int index) const { return elements_.count(index) != 0; }
    int count() const { return int(elements_.size()); }
    int lbound() const { return elements_.empty() ? 0 : elements_.begin()->first; }
    int ubound() const { return elements_.empty() ? -1 : elements_.rbegin()->first; }
    std::vector<int> indices() const
    {
        std::vector<int> out;
        for (const auto& [i, e] : elements_)
            out.push_back(i);
        return out;
    }
    // The index of an element, -1 when it is not one of them.
    int indexOf(const QWidget* w) const
    {
        for (const auto& [i, e] : elements_)
            if (e.widget == w)
                return i;
        return -1;
    }

private:
    struct Entry {
        T* widget;
        bool created;
    };

    static T* copyOf(T* templ, int)
    {
        T* e = new T(templ->parentWidget());
        e->setGeometry(templ->geometry());
        static_cast<QWidget*>(e)->setFont(templ->font()); // a picture box also has a canvas font
        e->setToolTip(templ->toolTip());
        e->setEnabled(templ->isEnabled());
        return e;
    }

    std::map<int, Entry> elements_;
    Hook hook_;
    Factory factory_;
};

} // namespace platform
