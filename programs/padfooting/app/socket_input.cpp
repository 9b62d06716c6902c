/*
 * Checks a socket's stored dimensions against the column and the footing, and decides which design
 * methods a socket form permits. The check goes from conditions shared by kinds 2 and 3 to those
 * of one kind and returns at the first one broken, so the order of the tests settles which message
 * the user sees. The choice function reads no model: it maps kind, wall surface and wanted method
 * to the enabled options and the method to use.
 */
#include "programs/padfooting/app/socket_input.h"

#include <algorithm>

namespace padfooting {

QString socketInputFailure(const Model& m)
{
    const int kind = m.SocketKind;
    if (kind != 2 && kind != 3)
        return {};
    const double box = m.SocketTopWidthX, bux = m.SocketBottomWidthX, boy = m.SocketTopWidthY;
    const double buy = m.SocketBottomWidthY, tox = m.SocketWallX, toy = m.SocketWallY;
    const double tk = m.SocketDepth, tf = m.SocketTf, hk = m.SocketHeight;
    const double d1 = m.SocketCoverD1, d2 = m.SocketCoverD2, ds = m.SocketCoverDs;
    const double bsx = m.ColumnWidthX, bsy = m.ColumnWidthY, h = m.FootingDepth;
    const double ax = m.ColumnAxisX, ay = m.ColumnAxisY, bx = m.FootingWidthX, by = m.FootingWidthY;
    const int method = m.SocketDesignMethod;
    const bool reinforcedMethod = method == 1 || method == 2;

    if (box < bux)
        return QStringLiteral("bo,x < bu,x --> nicht zulässig, bitte ändern!");
    if (boy < buy)
        return QStringLiteral("bo,y < bu,y --> nicht zulässig, bitte ändern!");
    // Entered required values only count while they are not computed.
    if (reinforcedMethod && !m.AutoColumnRebar) {
        if (m.ColumnRebarRequired12 > m.ColumnRebarProvided12)
            return QStringLiteral("erf.As,1 > vorh.As,1 bzw. erf.As,2 > vorh.As,2 --> nicht zulässig, bitte ändern!");
        if (m.ColumnRebarRequired34 > m.ColumnRebarProvided34)
            return QStringLiteral("erf.As,3 > vorh.As,3 bzw. erf.As,4 > vorh.As,4 --> nicht zulässig, bitte ändern!");
    }
    const QString narrow = QStringLiteral("%1 < Stützenbreite in %2 - Richtung --> nicht zulässig, bitte ändern!");
    // The top opening is tested before the bottom one. As bo,x >= bu,x holds by here, a top that
    // is too narrow implies a bottom that is too narrow, and the message then names the top.
    if (box < bsx)
        return narrow.arg(QStringLiteral("bo,x"), QStringLiteral("x"));
    if (bux < bsx)
        return narrow.arg(QStringLiteral("bu,x"), QStringLiteral("x"));
    if (boy < bsy)
        return narrow.arg(QStringLiteral("bo,y"), QStringLiteral("y"));
    if (buy < bsy)
        return narrow.arg(QStringLiteral("bu,y"), QStringLiteral("y"));
    // The bar axis must stay 3 cm short of the column's middle in both directions: a 30 cm side
    // allows ds up to 12 cm.
    if (reinforcedMethod && (ds > bsx / 2 - 3 || ds > bsy / 2 - 3))
        return QStringLiteral("Achsabstand der Bewehrung in der Stütze zu groß, bitte ändern!");

    const QString deep = QStringLiteral("Köchertiefe tk zu groß, bitte ändern !");
    const QString rebar = QStringLiteral("Köchertiefe tk zu groß, bitte ändern (Konflikt mit Bewehrung im Fundament)!");
    const QString joint = QStringLiteral("Fugentiefe tf zu groß, bitte ändern!");
    // Shared by both kinds, but called at different points of their sequences. With h = 80 a depth
    // of 75 or more fails outright; a cover of 6 lowers the limit further, to 80 - (3 + 6) = 71.
    auto depthFailure = [&]() -> QString {
        if (tk >= h - 5)
            return deep;
        for (double d : {m.RebarCoverD1, m.RebarCoverD3, m.RebarCoverD2, double(m.RebarCoverD4)})
            if (tk > h - (3 + d))
                return rebar;
        return {};
    };
    if (kind == 2) {
        if (method == 1) {
            // The longer column side sets the required thickness for both directions.
            const double need = 0.5 * std::max(bsx, bsy);
            const QString wall = QStringLiteral("Die Dicke der Köcherwandung in %1-Richtung muss nach Heft 411 "
                                                "mindestens 0,5*max.d,Stütze betragen, bitte ändern!");
            // The wall is thicker at its foot where the opening tapers, so the mean of foot and
            // top counts. With tox = 20, box = 50 and bux = 40 the foot has 25, the mean is 22.5,
            // and a 40 cm column needs 20.
            if (((2 * tox + box - bux) / 2 + tox) / 2 < need)
                return wall.arg(QStringLiteral("x"));
            if (((2 * toy + boy - buy) / 2 + toy) / 2 < need)
                return wall.arg(QStringLiteral("y"));
        }
        // An attached socket may have tk = 0, as under Heft 411; the joint depth is then not
        // measured against tk.
        if (tk != 0 && tf > tk - 5)
            return joint;
        if (const QString d = depthFailure(); !d.isEmpty())
            return d;
        const QString overX = QStringLiteral("Köcher steht über Fundamentkante in x-Richtung über --> bitte ändern!");
        const QString overY = QStringLiteral("Köcher steht über Fundamentkante in y-Richtung über --> bitte ändern!");
        // The outer half width of the socket must fit on both sides of the column axis, which may
        // be off centre. An opening of 50 with walls of 20 needs 45 cm towards each edge.
        if (ax < box / 2 + tox)
            return overX;
        if (ay < boy / 2 + toy)
            return overY;
        if (bx - ax < box / 2 + tox)
            return overX;
        if (by - ay < boy / 2 + toy)
            return overY;
        const QString rim = QStringLiteral(
            "Breite Köcherrand in %1-Richtung wegen Achsabständen der Bewehrung zu gering --> bitte ändern!");
        if (tox < d1 + d2 + 3)
            return rim.arg(QStringLiteral("x"));
        if (toy < d1 + d2 + 3)
            return rim.arg(QStringLiteral("y"));
        if (tf > hk - 10)
            return QStringLiteral("Fugentiefe tf zu groß --> bitte ändern!");
        return {};
    }
    // From here on the socket is a block socket (kind 3), which is sunk into the footing and so
    // cannot do without a depth.
    if (tk == 0)
        return QStringLiteral("Köchertiefe tk muss größer Null sein, bitte ändern!");
    if (tf > tk - 5)
        return joint;
    if (const QString d = depthFailure(); !d.isEmpty())
        return d;
    const QString nearX = QStringLiteral("Köcher steht in x-Richtung über bzw. zu nah am Rand --> bitte ändern!");
    const QString nearY = QStringLiteral("Köcher steht in y-Richtung über bzw. zu nah am Rand --> bitte ändern!");
    // No separate wall is counted here: the footing's own concrete beside the opening has to hold
    // d1 plus 5 cm. With box = 50 and d1 = 5 the axis needs 35 cm to the edge.
    if (ax < box / 2 + d1 + 5)
        return nearX;
    if (ay < boy / 2 + d1 + 5)
        return nearY;
    if (bx - ax < box / 2 + d1 + 5)
        return nearX;
    if (by - ay < boy / 2 + d1 + 5)
        return nearY;
    return {};
}

SocketChoice socketChoiceFor(std::int16_t kind, bool profiled, std::int16_t method)
{
    // Kinds other than 2 and 3 keep the defaults and get their method back unchanged.
    SocketChoice c;
    c.method = method;
    if (kind == 2) {
        c.blockMethodEnabled = false;
        // Method 3 belongs to the block socket. Coming from there, an attached socket falls back
        // to method 1, while 1 and 2 pass through if the walls are profiled.
        if (c.method == 3)
            c.method = 1;
        if (profiled) {
            c.heft411Enabled = c.dbvEnabled = true;
        } else {
            c.heft411Enabled = true;
            c.dbvEnabled = false;
            c.method = 1;
        }
        // Has to follow the corrections above, since a forced method 1 locks the depth too: kind
        // 2, profiled, method 3 ends as method 1 with tk locked.
        c.depthLocked = c.method == 1;
    } else if (kind == 3) {
        // A block socket leaves no choice: the wall surface alone gives method 2 or 3, whatever
        // was passed in, and the depth stays open.
        c.heft411Enabled = false;
        if (profiled) {
            c.dbvEnabled = true;
            c.blockMethodEnabled = false;
            c.method = 2;
        } else {
            c.dbvEnabled = false;
            c.blockMethodEnabled = true;
            c.method = 3;
        }
    }
    return c;
}

} // namespace padfooting
