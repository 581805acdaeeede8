// Plan distances between text boxes, segments and circles.
#include "exchange/drawn.h"

#include <cmath>
#include <limits>

namespace brenvik::exchange {
namespace {

constexpr double kFar = std::numeric_limits<double>::infinity();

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

// The square of the distance from a point to the segment a–b.
double SquaredDistance(PlanPoint p, PlanPoint a, PlanPoint b) {
    const double vx = b.x - a.x, vy = b.y - a.y;
    const double squared = vx * vx + vy * vy;
    double t = squared > 0 ? ((p.x - a.x) * vx + (p.y - a.y) * vy) / squared : 0;
    t = std::clamp(t, 0.0, 1.0);
    const double ex = p.x - (a.x + t * vx), ey = p.y - (a.y + t * vy);
    return ex * ex + ey * ey;
}

// Whether the two rectangles overlap or touch: no axis of either separates them.
bool Overlap(const std::array<PlanPoint, 4>& a, const std::array<PlanPoint, 4>& b) {
    for (const std::array<PlanPoint, 4>* box : {&a, &b}) {
        for (size_t side = 0; side < 2; ++side) {
            const PlanPoint from = (*box)[side], to = (*box)[side + 1];
            const double ax = -(to.y - from.y), ay = to.x - from.x;  // the side's normal
            double a_low = kFar, a_high = -kFar, b_low = kFar, b_high = -kFar;
            for (size_t i = 0; i < 4; ++i) {
                const double pa = a[i].x * ax + a[i].y * ay, pb = b[i].x * ax + b[i].y * ay;
                a_low = std::min(a_low, pa), a_high = std::max(a_high, pa);
                b_low = std::min(b_low, pb), b_high = std::max(b_high, pb);
            }
            if (a_high < b_low || b_high < a_low) return false;
        }
    }
    return true;
}

}  // namespace

TextBox TextBox::Of(double x, double y, double dx, double dy, double height, bool vertical) {
    TextBox box{.x = x, .y = y, .height = height, .across = vertical ? -height / 2 : 0, .vertical = vertical};
    const double length = std::hypot(dx, dy);
    if (length > 0 && std::isfinite(length)) {
        box.length = length;
        // Exact for a text along x or y, whose direction the host writes with one component 0.
        box.ux = dy == 0 ? std::copysign(1.0, dx) : dx == 0 ? 0 : dx / length;
        box.uy = dx == 0 ? std::copysign(1.0, dy) : dy == 0 ? 0 : dy / length;
    }
    return box;
}

PlanBounds TextBox::Bounds() const {
    if (Upright()) {
        // Along one axis from the start for the length, along the other from across to its top.
        const double along = (ux != 0 ? ux : uy) * length;
        const double low = (ux != 0 ? ux : -uy) * across, high = (ux != 0 ? ux : -uy) * (across + height);
        const double a1 = ux != 0 ? x : y, c1 = ux != 0 ? y : x;
        const double a_low = std::min(a1, a1 + along), a_high = std::max(a1, a1 + along);
        const double c_low = c1 + std::min(low, high), c_high = c1 + std::max(low, high);
        return ux != 0 ? PlanBounds{a_low, c_low, a_high, c_high} : PlanBounds{c_low, a_low, c_high, a_high};
    }
    const std::array<PlanPoint, 4> c = Corners();
    PlanBounds b{c[0].x, c[0].y, c[0].x, c[0].y};
    for (size_t i = 1; i < 4; ++i) {
        b.left = std::min(b.left, c[i].x), b.right = std::max(b.right, c[i].x);
        b.bottom = std::min(b.bottom, c[i].y), b.top = std::max(b.top, c[i].y);
    }
    return b;
}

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

double Distance(const PlanBounds& a, const PlanBounds& b) {
    const double dx = std::max({0.0, a.left - b.right, b.left - a.right});
    const double dy = std::max({0.0, a.bottom - b.top, b.bottom - a.top});
    return dx == 0 ? dy : dy == 0 ? dx : std::hypot(dx, dy);
}

double Distance(PlanPoint p, PlanPoint a, PlanPoint b) {
    const double vx = b.x - a.x, vy = b.y - a.y;
    const double squared = vx * vx + vy * vy;
    double t = squared > 0 ? ((p.x - a.x) * vx + (p.y - a.y) * vy) / squared : 0;
    t = std::clamp(t, 0.0, 1.0);
    return Distance(p, PlanPoint{a.x + t * vx, a.y + t * vy});
}

double Distance(const TextBox& box, PlanPoint p) {
    // In the box's own frame, along its direction and across it: how far the point lies beyond
    // each pair of sides.
    const double dx = p.x - box.x, dy = p.y - box.y;
    const double along = dx * box.ux + dy * box.uy, across = -dx * box.uy + dy * box.ux;
    const double out_along = std::max({0.0, -along, along - box.length});
    const double out_across = std::max({0.0, box.across - across, across - (box.across + box.height)});
    return out_along == 0 ? out_across : out_across == 0 ? out_along : std::sqrt(out_along * out_along + out_across * out_across);
}

double Distance(const TextBox& box, PlanPoint a, PlanPoint b) {
    if (Inside(box, a) || Inside(box, b)) return 0;
    const std::array<PlanPoint, 4> c = box.Corners();
    double best = kFar;
    for (size_t i = 0; i < 4; ++i) best = std::min(best, SegmentDistance(a, b, c[i], c[(i + 1) % 4]));
    return best;
}

double Distance(const TextBox& a, const TextBox& b) {
    // A box of no place (a text without a start point) is at no distance at all.
    for (const TextBox* box : {&a, &b})
        if (std::isnan(box->x + box->y + box->ux + box->uy + box->length + box->height + box->across))
            return std::numeric_limits<double>::quiet_NaN();
    // Upright boxes are their bounds.
    if (a.Upright() && b.Upright()) return Distance(a.Bounds(), b.Bounds());
    const std::array<PlanPoint, 4> ca = a.Corners(), cb = b.Corners();
    if (Overlap(ca, cb)) return 0;
    // Apart, the nearest points are a corner of one and a side of the other.
    double best = kFar;
    for (size_t i = 0; i < 4; ++i) {
        for (size_t j = 0; j < 4; ++j) {
            best = std::min(best, SquaredDistance(ca[i], cb[j], cb[(j + 1) % 4]));
            best = std::min(best, SquaredDistance(cb[i], ca[j], ca[(j + 1) % 4]));
        }
    }
    return std::sqrt(best);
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
