#include "programs/planeframe/app/fonts.h"

#include "platform/ui/canvas_fonts.h"

namespace planeframe {

QFont arial(double size, bool bold, bool italic)
{
    platform::FontSpec f;
    f.name = QStringLiteral("Arial");
    f.size = size;
    f.bold = bold;
    f.italic = italic;
    return platform::screenFont(f);
}

} // namespace planeframe
