// A turned roller whose rotation is held: it rolls along its turned axis and
// still clamps the node's rotation. Checked by hand and against a separate
// stiffness calculation that holds the supports by Lagrange multipliers.
#include "frame_fixture.h"

#include "platform/testing/scripted_messages.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

using namespace planeframe;
using namespace planeframe::test;
using platform::test::ScriptedMessages;

namespace {

struct ClampRun {
    Frame f;
    Model& m = f.m;
    Analysis a{f.m};
    CalculationRun run{a};

    void start()
    {
        ScriptedMessages msgs;
        msgs.expect(QStringLiteral("Soll die Berechnung"), platform::vbYes);
        run.Form_Load();
        run.Option1_Click(CalculationRun::SingleLoadCases);
        run.ComStartCal_Click();
        ASSERT_TRUE(m.ResultsPresent);
    }
    double u(int node, int comp) const { return m.NodeDeformations(1, comp, node); }
    double reaction(int node, int comp) const { return m.SupportReactions(1, comp, node); }
};

// ---- A separate plane-frame calculation: full matrices, every support a
// constraint row with its multiplier; x right, z down, rotation clockwise,
// node heights upward as entered.

struct Node {
    double x, z;
    int fx, fz, fr; // 0 held, 1 free
    double turned = 0; // degrees, for a node free in x and held in z
};
struct Bar {
    int a, e;
    double E, A, I, alphaT;
    bool hingeStart = false, hingeEnd = false;
};
struct NodeLoad {
    int node;
    double fx, fz, m;
};
// Loads on a bar running to the right along x: uniform q and a point load
// P at x, both downward, and a uniform temperature change.
struct BarLoad {
    int bar;
    double q = 0, p = 0, x = 0, dT = 0;
};

struct Solution {
    std::vector<std::array<double, 3>> u;        // per node: m, m, rad
    std::vector<std::array<double, 3>> reaction; // per node, as the program shows them
};

using Mat = std::vector<std::vector<double>>;

std::vector<double> solveDense(Mat A, std::vector<double> b)
{
    const std::size_t n = b.size();
    for (std::size_t k = 0; k < n; ++k) {
        std::size_t p = k;
        for (std::size_t i = k + 1; i < n; ++i)
            if (std::fabs(A[i][k]) > std::fabs(A[p][k]))
                p = i;
        std::swap(A[k], A[p]);
        std::swap(b[k], b[p]);
        for (std::size_t i = k + 1; i < n; ++i) {
            const double f = A[i][k] / A[k][k];
            for (std::size_t j = k; j < n; ++j)
                A[i][j] -= f * A[k][j];
            b[i] -= f * b[k];
        }
    }
    std::vector<double> x(n);
    for (std::size_t k = n; k-- > 0;) {
        double s = b[k];
        for (std::size_t j = k + 1; j < n; ++j)
            s -= A[k][j] * x[j];
        x[k] = s / A[k][k];
    }
    return x;
}

Solution solveFrame(const std::vector<Node>& nodes, const std::vector<Bar>& bars, const std::vector<NodeLoad>& nodeLoads,
                    const std::vector<BarLoad>& barLoads)
{
    const std::size_t n = 3 * nodes.size();
    Mat K(n, std::vector<double>(n, 0.0));
    std::vector<double> F(n, 0.0);
    for (std::size_t b = 0; b < bars.size(); ++b) {
        const Bar& bar = bars[b];
        const Node &na = nodes[std::size_t(bar.a - 1)], &ne = nodes[std::size_t(bar.e - 1)];
        const double dx = ne.x - na.x, dz = ne.z - na.z, L = std::hypot(dx, dz);
        const double c = dx / L, s = dz / L;
        const double ea = bar.E * bar.A, ei = bar.E * bar.I * 1e-4;
        // Local u along the bar, w across it, rotation; w' is the rotation.
        double k[6][6] = {};
        const double ax = ea / L, b12 = 12 * ei / (L * L * L), b6 = 6 * ei / (L * L), b4 = 4 * ei / L, b2 = 2 * ei / L;
        const double kk[6][6] = {{ax, 0, 0, -ax, 0, 0},     {0, b12, b6, 0, -b12, b6},  {0, b6, b4, 0, -b6, b2},
                                 {-ax, 0, 0, ax, 0, 0},     {0, -b12, -b6, 0, b12, -b6}, {0, b6, b2, 0, -b6, b4}};
        std::memcpy(k, kk, sizeof k);
        double f[6] = {};
        for (const BarLoad& l : barLoads) {
            if (l.bar != int(b) + 1)
                continue;
            f[1] += l.q * L / 2;
            f[4] += l.q * L / 2;
            f[2] += l.q * L * L / 12;
            f[5] -= l.q * L * L / 12;
            const double pa = l.x, pb = L - l.x;
            f[1] += l.p * pb * pb * (3 * pa + pb) / (L * L * L);
            f[4] += l.p * pa * pa * (pa + 3 * pb) / (L * L * L);
            f[2] += l.p * pa * pb * pb / (L * L);
            f[5] -= l.p * pa * pa * pb / (L * L);
            f[0] -= ea * bar.alphaT * l.dT;
            f[3] += ea * bar.alphaT * l.dT;
        }
        // A moment hinge: its end rotation condensed out.
        for (int r : {bar.hingeStart ? 2 : -1, bar.hingeEnd ? 5 : -1}) {
            if (r < 0)
                continue;
            const double krr = k[r][r];
            double col[6];
            for (int i = 0; i < 6; ++i)
                col[i] = k[i][r];
            for (int i = 0; i < 6; ++i) {
                for (int j = 0; j < 6; ++j)
                    k[i][j] -= col[i] * col[j] / krr;
                f[i] -= col[i] * f[r] / krr;
            }
        }
        // d = T D with u = c X - s Z, w = s X + c Z.
        double T[6][6] = {};
        for (int o : {0, 3}) {
            T[o][o] = c;
            T[o][o + 1] = -s;
            T[o + 1][o] = s;
            T[o + 1][o + 1] = c;
            T[o + 2][o + 2] = 1;
        }
        const std::size_t at[6] = {std::size_t(3 * (bar.a - 1)),     std::size_t(3 * (bar.a - 1) + 1),
                                   std::size_t(3 * (bar.a - 1) + 2), std::size_t(3 * (bar.e - 1)),
                                   std::size_t(3 * (bar.e - 1) + 1), std::size_t(3 * (bar.e - 1) + 2)};
        for (int i = 0; i < 6; ++i) {
            for (int j = 0; j < 6; ++j) {
                double sum = 0;
                for (int p = 0; p < 6; ++p)
                    for (int q = 0; q < 6; ++q)
                        sum += T[p][i] * k[p][q] * T[q][j];
                K[at[i]][at[j]] += sum;
            }
            double fi = 0;
            for (int p = 0; p < 6; ++p)
                fi += T[p][i] * f[p];
            F[at[i]] += fi;
        }
    }
    for (const NodeLoad& l : nodeLoads) {
        const std::size_t o = std::size_t(3 * (l.node - 1));
        F[o] += l.fx;
        F[o + 1] += l.fz;
        F[o + 2] += l.m;
    }
    // Constraint rows g: g . u = 0.
    struct Row {
        std::size_t node;
        std::array<double, 3> g;
    };
    std::vector<Row> rows;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const Node& nd = nodes[i];
        const bool turned = nd.turned != 0 && nd.fx == 1 && nd.fz == 0;
        if (turned) {
            const double t = nd.turned * std::numbers::pi / 180;
            rows.push_back({i, {std::sin(t), std::cos(t), 0}}); // across the rolling direction (cos, -sin)
        } else {
            if (nd.fx == 0)
                rows.push_back({i, {1, 0, 0}});
            if (nd.fz == 0)
                rows.push_back({i, {0, 1, 0}});
        }
        if (nd.fr == 0)
            rows.push_back({i, {0, 0, 1}});
    }
    const std::size_t N = n + rows.size();
    Mat A(N, std::vector<double>(N, 0.0));
    std::vector<double> rhs(N, 0.0);
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = 0; j < n; ++j)
            A[i][j] = K[i][j];
        rhs[i] = F[i];
    }
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t d = 0; d < 3; ++d) {
            A[n + r][3 * rows[r].node + d] = rows[r].g[d];
            A[3 * rows[r].node + d][n + r] = rows[r].g[d];
        }
    const std::vector<double> x = solveDense(A, rhs);
    Solution out;
    out.u.resize(nodes.size());
    out.reaction.assign(nodes.size(), {0, 0, 0});
    for (std::size_t i = 0; i < nodes.size(); ++i)
        for (std::size_t d = 0; d < 3; ++d)
            out.u[i][d] = x[3 * i + d];
    // K u = F - G^T lambda: the supports act on the frame with -G^T lambda.
    std::vector<std::array<double, 3>> R(nodes.size(), {0, 0, 0});
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t d = 0; d < 3; ++d)
            R[rows[r].node][d] -= x[n + r] * rows[r].g[d];
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const Node& nd = nodes[i];
        if (nd.turned != 0 && nd.fx == 1 && nd.fz == 0) {
            // Across the rolling direction, pointing up when it is not turned.
            const double t = nd.turned * std::numbers::pi / 180;
            out.reaction[i] = {0, -(R[i][0] * std::sin(t) + R[i][1] * std::cos(t)), R[i][2]};
        } else {
            out.reaction[i] = {R[i][0], -R[i][1], R[i][2]};
        }
    }
    return out;
}

void expectClose(double actual, double expected, double scale, const std::string& what)
{
    EXPECT_NEAR(actual, expected, 1e-5 * std::fabs(expected) + 1e-6 * scale) << what;
}

} // namespace

// Beam of 6 m (EI 21000 kNm2, EA 1.05e6 kN) pinned at node 1; node 2 rolls
// along a direction turned by 30 degrees and its rotation is held; q 10
// kN/m. By hand, unknowns: the roll q along (c, -s) and the pin's rotation
// p. With u2 = c q, w2 = -s q:
//   (EA c^2 / L + 12 EI s^2 / L^3) q + 6 EI s / L^2 p = -s q L / 2
//   6 EI s / L^2 q + 4 EI / L p = q L^2 / 12
// At node 2 the bar's end forces are the support's: X = EA / L u2,
// Z = -6 EI / L^2 p + 12 EI / L^3 w2 - q L / 2, moment 2 EI / L p - 6 EI / L^2 w2 + q L^2 / 12;
// the roller's reaction across its axis is -(X s + Z c). Not turned, these
// give the propped cantilever's 5 q L / 8 and q L^2 / 8.
TEST(TurnedClamp, HoldsItsRotationWhileItRolls)
{
    const double L = 6, q = 10, EA = kE * kA, EI = kE * kI * 1e-4;
    const double c = std::cos(std::numbers::pi / 6), s = std::sin(std::numbers::pi / 6);
    const double a11 = EA * c * c / L + 12 * EI * s * s / (L * L * L), a12 = 6 * EI * s / (L * L), a22 = 4 * EI / L;
    const double b1 = -s * q * L / 2, b2 = q * L * L / 12;
    const double det = a11 * a22 - a12 * a12;
    const double roll = (b1 * a22 - a12 * b2) / det, p = (a11 * b2 - a12 * b1) / det;
    const double u2 = c * roll, w2 = -s * roll;
    const double X = EA / L * u2, Z = -6 * EI / (L * L) * p + 12 * EI / (L * L * L) * w2 - q * L / 2;
    const double M2 = 2 * EI / L * p - 6 * EI / (L * L) * w2 + q * L * L / 12;

    ClampRun r;
    r.f.section();
    r.f.node(0, 0, 0, 0, 1);
    r.f.node(L, 0, 1, 0, 0);
    r.m.SupportRotation(2) = 30.0f;
    r.f.bar(1, 2);
    r.f.lineLoadZ(1, 1, q, q);
    r.start();
    EXPECT_NEAR(M2, 44.875, 1e-3); // nearly the clamp's q L^2 / 8 = 45
    EXPECT_NEAR(r.reaction(2, 3), M2, 1e-3);
    EXPECT_NEAR(r.reaction(2, 2), -(X * s + Z * c), 1e-3);
    EXPECT_EQ(r.reaction(2, 1), 0.0f);
    EXPECT_NEAR(r.u(2, 1), 100 * u2, 1e-7);
    EXPECT_NEAR(r.u(2, 2), 100 * w2, 1e-7);
    EXPECT_EQ(r.u(2, 3), 0.0);
    EXPECT_NEAR(r.u(1, 3), p, 1e-9);
    // The pin takes the rest: q L down, the roller's push sideways.
    EXPECT_NEAR(r.reaction(1, 1), -X, 1e-3);
    EXPECT_NEAR(r.reaction(1, 2) + (-Z), q * L, 1e-3);
    // The rotation is held again as entered after the run.
    EXPECT_EQ(r.m.NodeFreedom(3, 2).num(), 0.0);
    EXPECT_EQ(r.m.NodeFreedom(2, 2).num(), 0.0);
}

// A portal 8 m wide: node 1 pinned 2 m below node 4, a roller turned by the
// angle with its rotation held (the drop gives a horizontal reaction at node 4
// a lever about node 1, so the frame stands at 90 degrees with a hinge too); columns A 34 cm2, I 864,4 cm4, girder A 39,1 cm2,
// I 3892 cm4, alpha,T 1,2e-5. Each load kind at every angle, compared with
// the separate calculation above.
struct ClampCase {
    const char* name;
    float angle;
    enum Kind { NodeLoads, BarLoads, Temperature, Hinge } kind;
};

class TurnedClampPortal : public testing::TestWithParam<ClampCase> {};

TEST_P(TurnedClampPortal, AgreesWithASeparateStiffnessCalculation)
{
    const ClampCase& k = GetParam();
    const double alphaT = 1.2e-5;
    std::vector<Node> nodes = {{0, -2, 0, 0, 1}, {0, 6, 1, 1, 1}, {8, 6, 1, 1, 1}, {8, 0, 1, 0, 0, k.angle}};
    std::vector<Bar> bars = {{1, 2, kE, 34.0, 864.4, alphaT}, {2, 3, kE, 39.1, 3892.0, alphaT}, {4, 3, kE, 34.0, 864.4, alphaT}};
    std::vector<NodeLoad> nodeLoads;
    std::vector<BarLoad> barLoads;

    ClampRun r;
    r.f.section(kE, 34.0, 864.4, alphaT);
    r.f.section(kE, 39.1, 3892.0, alphaT);
    for (const Node& n : nodes)
        r.f.node(n.x, n.z, n.fx, n.fz, n.fr);
    r.m.SupportRotation(4) = k.angle;
    std::array<int, 6> hinges{};
    if (k.kind == ClampCase::Hinge) {
        hinges[2] = 1; // the column's moment at node 4
        bars[2].hingeStart = true;
    }
    r.f.bar(1, 2, 1);
    r.f.bar(2, 3, 2);
    r.f.bar(4, 3, 1, hinges);
    switch (k.kind) {
    case ClampCase::NodeLoads:
        nodeLoads = {{2, 10, 0, 0}, {3, 0, 20, 5}, {4, 4, 6, 3}};
        for (const NodeLoad& l : nodeLoads)
            r.f.nodeLoad(1, l.node, l.fx, l.fz, l.m);
        break;
    case ClampCase::BarLoads:
        barLoads = {{2, 5, 12, 3}};
        nodeLoads = {{4, 0, 8, 0}}; // a point load at the column's foot stands on the roller
        r.f.lineLoadZ(1, 2, 5, 5);
        r.f.pointLoadZ(1, 2, 3, 12);
        r.f.pointLoadZ(1, 3, 0, 8);
        break;
    case ClampCase::Temperature: {
        barLoads = {{2, 0, 0, 0, 30}, {3, 0, 0, 0, -20}};
        for (const BarLoad& l : barLoads) {
            const int j = r.f.barLoad(1, l.bar, 4, 1);
            r.m.BarLoadPEntered(1, j) = Cell(l.dT);
        }
        break;
    }
    case ClampCase::Hinge:
        barLoads = {{2, 5}};
        nodeLoads = {{2, 10, 0, 0}};
        r.f.lineLoadZ(1, 2, 5, 5);
        r.f.nodeLoad(1, 2, 10, 0);
        break;
    }
    r.start();
    const Solution ex = solveFrame(nodes, bars, nodeLoads, barLoads);
    double uScale = 0, rScale = 0;
    for (std::size_t i = 0; i < nodes.size(); ++i)
        for (std::size_t d = 0; d < 3; ++d) {
            uScale = std::max(uScale, std::fabs(ex.u[i][d]) * (d < 2 ? 100 : 1));
            rScale = std::max(rScale, std::fabs(ex.reaction[i][d]));
        }
    for (int n = 1; n <= 4; ++n)
        for (int d = 1; d <= 3; ++d) {
            const std::string at = "node " + std::to_string(n) + " component " + std::to_string(d);
            expectClose(r.u(n, d), ex.u[std::size_t(n - 1)][std::size_t(d - 1)] * (d < 3 ? 100 : 1), uScale, "u " + at);
            if (n == 1 || n == 4)
                expectClose(r.reaction(n, d), ex.reaction[std::size_t(n - 1)][std::size_t(d - 1)], rScale, "R " + at);
        }
    // Where no hinge frees it, the held rotation carries a moment.
    if (k.kind != ClampCase::Hinge)
        EXPECT_GT(std::fabs(ex.reaction[3][2]), 0.01 * rScale);
    else
        EXPECT_NEAR(r.reaction(4, 3), 0.0, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Angles, TurnedClampPortal,
    testing::Values(ClampCase{"NodeLoadsMinus89_9", -89.9f, ClampCase::NodeLoads},
                    ClampCase{"BarLoadsMinus89_9", -89.9f, ClampCase::BarLoads},
                    ClampCase{"TemperatureMinus89_9", -89.9f, ClampCase::Temperature},
                    ClampCase{"HingeMinus89_9", -89.9f, ClampCase::Hinge},
                    ClampCase{"NodeLoads30", 30.0f, ClampCase::NodeLoads},
                    ClampCase{"BarLoads30", 30.0f, ClampCase::BarLoads},
                    ClampCase{"Temperature30", 30.0f, ClampCase::Temperature},
                    ClampCase{"Hinge30", 30.0f, ClampCase::Hinge},
                    ClampCase{"NodeLoads90", 90.0f, ClampCase::NodeLoads},
                    ClampCase{"BarLoads90", 90.0f, ClampCase::BarLoads},
                    ClampCase{"Temperature90", 90.0f, ClampCase::Temperature},
                    ClampCase{"Hinge90", 90.0f, ClampCase::Hinge}),
    [](const testing::TestParamInfo<ClampCase>& i) { return std::string(i.param.name); });
