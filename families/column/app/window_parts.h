#pragma once

// Building steps both column programs' main windows place their controls
// with; places and sizes are in twips.

#include "platform/ui/controls.h"
#include "platform/ui/twips.h"

#include <QGroupBox>
#include <QString>
#include <QWidget>

#include <array>
#include <cstddef>
#include <initializer_list>

namespace columns {

inline QGroupBox* frame(QWidget* parent, const QString& caption, double l, double t, double w, double h)
{
    auto* f = new QGroupBox(caption, parent);
    platform::setTwipsGeometry(f, l, t, w, h);
    return f;
}

// A plain holder that makes its option buttons one group.
inline QWidget* optionGroup(QWidget* parent, double l, double t, double w, double h)
{
    auto* g = new QWidget(parent);
    platform::setTwipsGeometry(g, l, t, w, h);
    return g;
}

// One option of a group: its index in the window's array and its caption.
struct OptionCaption {
    int index;
    const char* caption;
};

// The options one below the other in their group, 250 apart, each width
// wide; named prefix_index and held at into[index].
template <std::size_t N>
void addOptions(QWidget* group, const QString& prefix, std::initializer_list<OptionCaption> options, double width,
                std::array<platform::OptionButton*, N>& into)
{
    int k = 0;
    for (const OptionCaption& option : options) {
        auto* o = new platform::OptionButton(QString::fromUtf8(option.caption), group);
        o->setObjectName(prefix + QStringLiteral("_%1").arg(option.index));
        platform::setTwipsGeometry(o, 0, 250 * k, width, 240);
        into[std::size_t(option.index)] = o;
        ++k;
    }
}

} // namespace columns
