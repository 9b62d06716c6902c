#pragma once

#include <QFont>
#include <QString>

namespace platform {

// Font settings as the programs name them: the face as written in the
// program ("Arial", "Courier New", "MS Sans Serif", "Symbol", "Technic").
struct FontSpec {
    QString name = QStringLiteral("MS Sans Serif");
    double size = 8.25; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
};

// True for the "Symbol" face, whose Latin letters stand for Greek ones.
bool isSymbolFont(const QString& name);

// The face that is really used on screen and paper: "MS Sans Serif" and
// "Technic" fall back to Arial, "Symbol" is drawn with Arial's Greek letters.
QString screenFontFamily(const QString& name);

// A QFont for these settings; the point size is kept, so the pixel size
// follows the resolution of the device it is used on.
QFont screenFont(const FontSpec& font);

// The Greek letter that a Latin letter stands for in the Symbol face
// ("a" is alpha, "g" gamma, "q" theta, "y" psi); other characters stay.
QString symbolToGreek(const QString& text);
// The reverse: Greek letters back to the Latin letters of the Symbol face.
QString greekToSymbol(const QString& text);

} // namespace platform
