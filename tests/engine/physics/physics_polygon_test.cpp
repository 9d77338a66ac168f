/*
 * Checks that DecomposePolygon cuts an outline into convex counter-clockwise pieces of 3 to 8
 * points, and that PolygonCollider collides along a concave outline. ExpectValidPieces looks at
 * the shape of the pieces and PiecesArea at how much they cover. Star, RegularPolygon and kU
 * supply outlines, and the last test drops a ball into kU and then swaps the collider's points.
 */
#include <cmath>
#include <limits>

#include "engine/physics/PolygonCollider.h"
#include "engine/physics/PolygonDecomposition.h"
#include "physics_fixture.h"

namespace physics_test {
namespace {

// Shoelace sum: positive for counter-clockwise points, negative for clockwise. The unit square
// adds 0 + 1 + 1 + 0 and halves it to 1.
float Area(std::span<const Vec2> p) {
    float a = 0.f;
    for (size_t i = 0; i < p.size(); ++i) a += Cross(p[i], p[(i + 1) % p.size()]);
    return 0.5f * a;
}

void ExpectValidPieces(const std::vector<ConvexPiece>& pieces) {
    for (const ConvexPiece& piece : pieces) {
        ASSERT_GE(piece.count, 3);
        ASSERT_LE(piece.count, 8);
        for (int i = 0; i < piece.count; ++i) {
            const Vec2 a = piece.points[static_cast<size_t>(i)];
            const Vec2 b = piece.points[static_cast<size_t>((i + 1) % piece.count)];
            const Vec2 c = piece.points[static_cast<size_t>((i + 2) % piece.count)];
            // The small negative allowance lets straight corners and rounding through.
            EXPECT_GE(Cross(b - a, c - b), -1e-6f) << "piece not convex counter-clockwise";
        }
    }
}

// Areas keep their sign, so a clockwise piece lowers the total, while overlapping pieces raise it.
float PiecesArea(const std::vector<ConvexPiece>& pieces) {
    float total = 0.f;
    for (const ConvexPiece& p : pieces)
        total += Area(std::span(p.points.data(), static_cast<size_t>(p.count)));
    return total;
}

// Star(6) gives 12 points 30 degrees apart; the odd ones, at radius 0.4, lie well inside the line
// between their neighbouring tips and so are reflex corners.
std::vector<Vec2> Star(int tips) {
    std::vector<Vec2> p;
    for (int i = 0; i < 2 * tips; ++i) {
        const float r = i % 2 ? 0.4f : 1.f;
        const float a = kPi * static_cast<float>(i) / static_cast<float>(tips);
        p.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return p;
}

std::vector<Vec2> RegularPolygon(int n) {
    std::vector<Vec2> p;
    for (int i = 0; i < n; ++i) {
        const float a = 2.f * kPi * static_cast<float>(i) / static_cast<float>(n);
        p.push_back({std::cos(a), std::sin(a)});
    }
    return p;
}

// The notch spans x from -0.5 to 0.5 above y = 1; its two floor corners are reflex, and three
// convex pieces are enough.
const std::vector<Vec2> kU = {{-1.5f, 0.f}, {1.5f, 0.f},  {1.5f, 2.f},  {0.5f, 2.f},
                              {0.5f, 1.f},  {-0.5f, 1.f}, {-0.5f, 2.f}, {-1.5f, 2.f}};

struct ShapeCase {
    const char* name;
    std::vector<Vec2> points;
    size_t maxPieces;
};

void PrintTo(const ShapeCase& c, std::ostream* os) {
    *os << c.name;
}

class DecompositionTest : public ::testing::TestWithParam<ShapeCase> {};

// Any winding: the pieces are convex, small enough, and cover exactly the polygon's area.
TEST_P(DecompositionTest, PiecesAreConvexAndCoverThePolygon) {
    for (bool reversed : {false, true}) {
        std::vector<Vec2> points = GetParam().points;
        if (reversed) std::reverse(points.begin(), points.end());
        const auto pieces = DecomposePolygon(points);
        ASSERT_FALSE(pieces.empty());
        EXPECT_LE(pieces.size(), GetParam().maxPieces);
        ExpectValidPieces(pieces);
        // Reversed points have a negative area while the pieces stay counter-clockwise, hence the
        // absolute value.
        EXPECT_NEAR(PiecesArea(pieces), std::fabs(Area(points)), 1e-4f);
    }
}

// Twelve points exceed the 8 a piece may hold, but one cut shares 2 points and leaves 14 for two
// pieces. The star's 10 is what plain triangulation of 12 points gives. The last shape reduces to
// a 2 x 2 square.
INSTANTIATE_TEST_SUITE_P(
    Shapes, DecompositionTest,
    ::testing::Values(
        ShapeCase{"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1},
        ShapeCase{"ell", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 2}, ShapeCase{"u", kU, 3},
        ShapeCase{"star", Star(6), 10}, ShapeCase{"twelve_gon", RegularPolygon(12), 2},
        ShapeCase{"collinear_and_repeated", {{0, 0}, {1, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Decomposition, HostileInputStaysBounded) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_TRUE(DecomposePolygon(std::vector<Vec2>{}).empty());
    EXPECT_TRUE(DecomposePolygon(std::vector<Vec2>{{0, 0}, {1, 1}}).empty());
    EXPECT_TRUE(DecomposePolygon(std::vector<Vec2>{{0, 0}, {1, 1}, {2, 2}, {3, 3}}).empty());  // no area
    EXPECT_TRUE(DecomposePolygon(std::vector<Vec2>{{nan, 0}, {inf, 1}, {0, nan}}).empty());
    const auto dropped =
        DecomposePolygon(std::vector<Vec2>{{0, 0}, {nan, 5}, {1, 0}, {1, 1}, {0, inf}, {0, 1}});
    ASSERT_EQ(dropped.size(), 1u);
    EXPECT_NEAR(PiecesArea(dropped), 1.f, 1e-5f);

    // A bow-tie crosses itself: it still gives valid pieces.
    const auto bowtie = DecomposePolygon(std::vector<Vec2>{{0, 0}, {2, 2}, {2, 0}, {0, 2}});
    ExpectValidPieces(bowtie);

    // Far more points than anyone authors: only the first kMaxPolygonPoints count.
    std::vector<Vec2> many = RegularPolygon(5000);
    const auto pieces = DecomposePolygon(many);
    ExpectValidPieces(pieces);
    EXPECT_LE(pieces.size(), static_cast<size_t>(kMaxPolygonPoints));
    EXPECT_GT(PiecesArea(pieces), 0.f);
}

// The notch of a U really is empty: a ball dropped into it rests on the notch floor, 1 below the arms.
TEST_F(PhysicsTest, ConcavePolygonCollidesAlongItsOutline) {
    GameObject& cup = World::Get().CreateObject("cup");
    cup.transform().SetLocalScale({2.f, 2.f, 1.f});  // notch floor at y = 2, arms up to y = 4
    auto& poly = cup.AddComponent<PolygonCollider>();
    poly.SetPoints(kU);
    EXPECT_NE(Physics::OverlapPoint({-2.f, 3.f}), nullptr);  // in the left arm
    EXPECT_EQ(Physics::OverlapPoint({0.f, 3.f}), nullptr);   // in the notch

    // The ball is 1 wide and the notch 2, so it settles with its centre at 2 + 0.5; a filled-in
    // hull would stop it at 4.5.
    GameObject& ball = Ball({0.f, 6.f}, 0.5f);
    Step(120);
    EXPECT_NEAR(Pos(ball).y, 2.5f, 0.03f);
    EXPECT_NEAR(Pos(ball).x, 0.f, 0.05f);

    // New points at run time replace the shape: now a flat slab whose top is at y = 1.
    const Vec2 slab[4] = {{-2.f, 0.f}, {2.f, 0.f}, {2.f, 0.5f}, {-2.f, 0.5f}};
    // The ball must fall again once its support is replaced: the slab's top is 0.5 x 2 = 1, so the
    // centre ends at 1.5.
    poly.SetPoints(slab);
    Step(120);
    EXPECT_NEAR(Pos(ball).y, 1.5f, 0.03f);
}

}  // namespace
}  // namespace physics_test
