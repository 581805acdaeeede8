// Plan distances between text boxes, segments and circles.
#include "exchange/drawn.h"

#include <limits>

namespace brenvik::exchange {
namespace {

double Cross(PlanPoint o, PlanPoint a, PlanPoint b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Whether the segments a–b and c–d cross or touch.
bool Cross(PlanPoint a, PlanPoint b, PlanPoint c, PlanPoint d) {
    double d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

bool Inside(const TextBox& box, PlanPoint p) {
    double dx = p.x - box.x, dy = p.y - box.y;
    double along = dx * box.ux + dy * box.uy;
    double across = -dx * box.uy + dy * box.ux;
    return along >= 0 && along <= box.length && across >= box.across && across <= box.across + box.height;
}

double SegmentDistance(PlanPoint a, PlanPoint b, PlanPoint c, PlanPoint d) {
    if (Cross(a, b, c, d)) return 0;
    return std::min({Distance(a, c, d), Distance(b, c, d), Distance(c, a, b), Distance(d, a, b)});
}

}  // namespace

std::array<PlanPoint, 4> TextBox::Corners() const {
    // Across the direction: the direction turned a quarter anticlockwise.
    const double nx = -uy, ny = ux;
    const PlanPoint low{x + nx * across, y + ny * across};
    const double top = across + height;
    return {low,
            PlanPoint{low.x + ux * length, low.y + uy * length},
            PlanPoint{x + ux * length + nx * top, y + uy * length + ny * top},
            PlanPoint{x + nx * top, y + ny * top}};
}

// Not std::hypot: its care for results beyond the double range makes it several times slower,
// and a distance that large is "beyond any drawing" as infinity is.
double Distance(PlanPoint a, PlanPoint b) {
    const double dx = a.x - b.x, dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

double Distance(PlanPoint p, PlanPoint a, PlanPoint b) {
    const double vx = b.x - a.x, vy = b.y - a.y;
    const double squared = vx * vx + vy * vy;
    double t = squared > 0 ? ((p.x - a.x) * vx + (p.y - a.y) * vy) / squared : 0;
    t = std::clamp(t, 0.0, 1.0);
    return Distance(p, PlanPoint{a.x + t * vx, a.y + t * vy});
}

double Distance(const TextBox& box, PlanPoint p) {
    if (Inside(box, p)) return 0;
    const std::array<PlanPoint, 4> c = box.Corners();
    double best = std::numeric_limits<double>::infinity();
    for (size_t i = 0; i < 4; ++i) best = std::min(best, Distance(p, c[i], c[(i + 1) % 4]));
    return best;
}

double Distance(const TextBox& box, PlanPoint a, PlanPoint b) {
    if (Inside(box, a) || Inside(box, b)) return 0;
    const std::array<PlanPoint, 4> c = box.Corners();
    double best = std::numeric_limits<double>::infinity();
    for (size_t i = 0; i < 4; ++i) best = std::min(best, SegmentDistance(a, b, c[i], c[(i + 1) % 4]));
    return best;
}

double Distance(const TextBox& a, const TextBox& b) {
    const std::array<PlanPoint, 4> c = b.Corners();
    double best = std::numeric_limits<double>::infinity();
    for (size_t i = 0; i < 4; ++i) best = std::min(best, Distance(a, c[i], c[(i + 1) % 4]));
    // One box wholly inside the other crosses no side of it.
    return best == 0 || Inside(b, PlanPoint{a.x, a.y}) ? 0 : best;
}

double Distance(const TextBox& box, const DrawnCircle& circle) {
    const PlanPoint centre{circle.x, circle.y};
    const double nearest = Distance(box, centre);
    if (nearest > circle.r) return nearest - circle.r;
    // The centre is within the radius of the box: the outline crosses it unless the whole box
    // lies inside the circle.
    double farthest = 0;
    for (PlanPoint corner : box.Corners()) farthest = std::max(farthest, Distance(centre, corner));
    return farthest < circle.r ? circle.r - farthest : 0;
}

}  // namespace brenvik::exchange
