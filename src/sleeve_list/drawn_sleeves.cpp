// Rectangles closed by four lines, shapes that share a centre, and each label given its nearest
// shape of its size.
#include "sleeve_list/drawn_sleeves.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "sleeve_list/disc_index.h"

namespace brenvik::sleeve_list {
namespace {

using exchange::DrawnCircle;
using exchange::DrawnLine;
using exchange::PlanPoint;
using exchange::TextBox;

constexpr size_t kNone = std::numeric_limits<size_t>::max();

// More ends of other lines than this within the meeting distance: a hatch or a star, no corner.
constexpr size_t kMostEndsAtACorner = 8;

bool Finite(PlanPoint p) { return std::isfinite(p.x) && std::isfinite(p.y); }

PlanPoint Minus(PlanPoint a, PlanPoint b) { return {a.x - b.x, a.y - b.y}; }

// The lines' ends, found by place: end e is end e % 2 of line e / 2.
class LineEnds {
public:
    // Cells of a few millimetres: most searches look at one.
    explicit LineEnds(std::span<const DrawnLine> lines) : lines_(lines), index_(Discs(lines), 4 * kMeetingDistance) {
        crowded_.resize(2 * lines.size());
        for (size_t e = 0; e < crowded_.size(); ++e) {
            size_t others = 0;
            Near(End(e), [&](size_t near) {
                if (near / 2 != e / 2) ++others;
                return others <= kMostEndsAtACorner;
            });
            crowded_[e] = others > kMostEndsAtACorner;
        }
    }

    PlanPoint End(size_t e) const {
        const DrawnLine& l = lines_[e / 2];
        return e % 2 == 0 ? PlanPoint{l.x1, l.y1} : PlanPoint{l.x2, l.y2};
    }
    // A line takes part when its ends are finite, lie apart and neither is crowded.
    bool Usable(size_t line) const { return Usable(lines_[line]) && !crowded_[2 * line] && !crowded_[2 * line + 1]; }

    // Calls visit(e) for every end e within the meeting distance of p while it returns true.
    template <typename Visit>
    void Near(PlanPoint p, Visit&& visit) const {
        index_.Near(p.x, p.y, kMeetingDistance, [&](size_t e) {
            return exchange::Distance(End(e), p) > kMeetingDistance || visit(e);
        });
    }

private:
    static bool Usable(const DrawnLine& l) {
        return Finite({l.x1, l.y1}) && Finite({l.x2, l.y2}) &&
               exchange::Distance(PlanPoint{l.x1, l.y1}, PlanPoint{l.x2, l.y2}) > kMeetingDistance;
    }
    static std::vector<Disc> Discs(std::span<const DrawnLine> lines) {
        std::vector<Disc> discs;
        discs.reserve(2 * lines.size());
        const double nan = std::numeric_limits<double>::quiet_NaN();
        for (const DrawnLine& l : lines) {
            bool usable = Usable(l);
            discs.push_back({usable ? l.x1 : nan, l.y1, 0});
            discs.push_back({usable ? l.x2 : nan, l.y2, 0});
        }
        return discs;
    }

    std::span<const DrawnLine> lines_;
    DiscIndex index_;
    std::vector<bool> crowded_;
};

// Which of the points share a place within the meeting distance: for each, the number of its
// group, the groups numbered in the order of their first point.
std::vector<size_t> GroupByCentre(std::span<const PlanPoint> centres) {
    std::vector<Disc> discs(centres.size());
    for (size_t i = 0; i < centres.size(); ++i) discs[i] = {centres[i].x, centres[i].y, 0};
    const DiscIndex index(discs, 4 * kMeetingDistance);
    std::vector<size_t> group(centres.size(), kNone);
    size_t groups = 0;
    // Place by place: one point met before is enough, so a pile of circles on one centre stays linear.
    index.Each([&](size_t i) {
        index.Near(centres[i].x, centres[i].y, kMeetingDistance, [&](size_t j) {
            if (group[j] == kNone || exchange::Distance(centres[i], centres[j]) > kMeetingDistance) return true;
            group[i] = group[j];
            return false;
        });
        if (group[i] == kNone) group[i] = groups++;
    });
    std::vector<size_t> number(groups, kNone);
    size_t numbered = 0;
    for (size_t& g : group) {
        if (g == kNone) {
            g = numbered++;  // not found by place: a group of its own
        } else {
            if (number[g] == kNone) number[g] = numbered++;
            g = number[g];
        }
    }
    return group;
}

// One outline of a shape: a circle or a rectangle of the drawing.
struct Outline {
    PlanPoint centre;
    double size;    // the circle's diameter or the rectangle's short side
    double reach;   // from the centre to the farthest point of the outline
    size_t circle;  // kNone for a rectangle
    size_t rectangle;
};

double OutlineDistance(const TextBox& box, const Outline& o, std::span<const DrawnCircle> circles,
                       std::span<const DrawnRectangle> rectangles) {
    if (o.circle != kNone) return exchange::Distance(box, circles[o.circle]);
    const std::array<PlanPoint, 4>& c = rectangles[o.rectangle].corners;
    double best = std::numeric_limits<double>::infinity();
    for (size_t i = 0; i < 4; ++i) best = std::min(best, exchange::Distance(box, c[i], c[(i + 1) % 4]));
    return best;
}

// The finite points, row by row of the given height, left to right in a row: an order in which
// points near one another stand together in memory.
std::vector<size_t> ByPlace(std::span<const PlanPoint> points, double row_height) {
    struct Key {
        double row, x;
        size_t index;
    };
    std::vector<Key> keys;
    keys.reserve(points.size());
    for (size_t i = 0; i < points.size(); ++i)
        if (Finite(points[i])) keys.push_back({std::floor(points[i].y / row_height), points[i].x, i});
    std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
        if (a.row != b.row) return a.row < b.row;
        return a.x != b.x ? a.x < b.x : a.index < b.index;
    });
    std::vector<size_t> order(keys.size());
    for (size_t k = 0; k < keys.size(); ++k) order[k] = keys[k].index;
    return order;
}

}  // namespace

PlanPoint BoxCentre(const TextBox& box) {
    const std::array<PlanPoint, 4> c = box.Corners();
    return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
}

double HalfDiagonal(const TextBox& box) { return exchange::Distance(PlanPoint{box.length, box.height}, PlanPoint{}) / 2; }

PlanPoint DrawnRectangle::Centre() const {
    return {(corners[0].x + corners[1].x + corners[2].x + corners[3].x) / 4,
            (corners[0].y + corners[1].y + corners[2].y + corners[3].y) / 4};
}

std::vector<DrawnRectangle> FindRectangles(std::span<const DrawnLine> lines) {
    LineEnds ends(lines);
    // At a right angle: the far end of the longer side lies within the meeting distance of the
    // square drawn on the shorter one.
    auto square = [](PlanPoint u, PlanPoint v) {
        const double shorter = std::min(exchange::Distance(u, PlanPoint{}), exchange::Distance(v, PlanPoint{}));
        return std::abs(u.x * v.x + u.y * v.y) <= kMeetingDistance * shorter;
    };
    // Calls visit(line, its far end) for every usable line after `first`, not one of `taken`,
    // with an end at p.
    auto from = [&](PlanPoint p, size_t first, std::initializer_list<size_t> taken, auto&& visit) {
        ends.Near(p, [&](size_t e) {
            const size_t line = e / 2;
            if (line > first && ends.Usable(line) && std::find(taken.begin(), taken.end(), line) == taken.end())
                visit(line, ends.End(e ^ 1), Minus(ends.End(e ^ 1), ends.End(e)));
            return true;
        });
    };
    std::vector<DrawnRectangle> found;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!ends.Usable(i)) continue;
        // Around the rectangle from line i's start a to its end b, then on to c and d and back to
        // a, every corner square; found once, from its first line.
        const PlanPoint a = ends.End(2 * i), b = ends.End(2 * i + 1), ab = Minus(b, a);
        from(b, i, {i}, [&](size_t j, PlanPoint c, PlanPoint bc) {
            if (!square(ab, bc)) return;
            from(c, i, {i, j}, [&](size_t k, PlanPoint d, PlanPoint cd) {
                if (!square(bc, cd)) return;
                bool closed = false;
                from(d, i, {i, j, k}, [&](size_t, PlanPoint back, PlanPoint da) {
                    closed = closed || (exchange::Distance(back, a) <= kMeetingDistance && square(cd, da) && square(da, ab));
                });
                if (closed)
                    found.push_back({{a, b, c, d}, std::min(exchange::Distance(a, b), exchange::Distance(b, c))});
            });
        });
    }
    return found;
}

bool SleeveSize(double drawn, double diameter) {
    // In tenths, so that the bounds of whole sizes hold exactly: 80 fits φ100, 130 too.
    return drawn > 0 && diameter > 0 && 10 * drawn >= 8 * diameter && 10 * drawn <= 13 * diameter;
}

namespace {

// Hands found(l, spot) the spot of each label that has a drawn shape.
template <typename LabelAt, typename Found>
void Place(size_t count, const LabelAt& label_at, std::span<const DrawnCircle> circles,
           std::span<const DrawnRectangle> rectangles, const std::vector<bool>& not_sleeves, const Found& found) {
    double smallest = std::numeric_limits<double>::infinity(), largest = 0;
    std::vector<double> reaches;
    reaches.reserve(count);
    for (size_t l = 0; l < count; ++l) {
        const LabelSpot& label = label_at(l);
        smallest = std::min(smallest, label.diameter);
        largest = std::max(largest, label.diameter);
        reaches.push_back(HalfDiagonal(label.box) + 5 * label.box.height);
    }
    // Only outlines that could be some label's sleeve.
    auto could_be = [&](double size) { return size > 0 && 10 * size >= 8 * smallest && 10 * size <= 13 * largest; };

    // Every outline that could be a sleeve, circles first, then rectangles; and their shapes.
    std::vector<Outline> outlines;
    std::vector<PlanPoint> centres;
    for (size_t i = 0; i < circles.size(); ++i) {
        const DrawnCircle& c = circles[i];
        if ((i < not_sleeves.size() && not_sleeves[i]) || !Finite({c.x, c.y}) || !could_be(2 * c.r)) continue;
        outlines.push_back({{c.x, c.y}, 2 * c.r, c.r, i, kNone});
        centres.push_back({c.x, c.y});
    }
    std::vector<size_t> group = GroupByCentre(centres);
    const size_t circle_shapes = group.empty() ? 0 : *std::max_element(group.begin(), group.end()) + 1;
    centres.clear();
    for (size_t i = 0; i < rectangles.size(); ++i) {
        const DrawnRectangle& r = rectangles[i];
        const PlanPoint centre = r.Centre();
        if (!Finite(centre) || !could_be(r.short_side)) continue;
        double reach = 0;
        for (PlanPoint corner : r.corners) reach = std::max(reach, exchange::Distance(centre, corner));
        outlines.push_back({centre, r.short_side, reach, kNone, i});
        centres.push_back(centre);
    }
    for (size_t g : GroupByCentre(centres)) group.push_back(circle_shapes + g);
    if (outlines.empty()) return;  // every label at its start point

    // Each shape's outlines together, the largest first (on equal size, in their order).
    std::vector<size_t> order(outlines.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (group[a] != group[b]) return group[a] < group[b];
        if (outlines[a].size != outlines[b].size) return outlines[a].size > outlines[b].size;
        return a < b;
    });
    const size_t shapes = group.empty() ? 0 : *std::max_element(group.begin(), group.end()) + 1;
    // Shape s holds shaped[first[s]] up to shaped[first[s + 1]].
    std::vector<size_t> first(shapes + 1, order.size());
    for (size_t k = order.size(); k-- > 0;) first[group[order[k]]] = k;
    std::vector<Disc> discs(shapes);
    std::vector<PlanPoint> shape_at(shapes);
    for (size_t s = 0; s < shapes; ++s) {
        const PlanPoint at = outlines[order[first[s]]].centre;
        double reach = 0;
        for (size_t k = first[s]; k < first[s + 1]; ++k)
            reach = std::max(reach, exchange::Distance(at, outlines[order[k]].centre) + outlines[order[k]].reach);
        discs[s] = {at.x, at.y, reach};
        shape_at[s] = at;
    }
    // A label's search reaches its own reach and its sleeve's radius.
    std::vector<double> middle;
    for (size_t l = 0; l < count; ++l)
        if (double r = reaches[l] + 0.65 * label_at(l).diameter; std::isfinite(r)) middle.push_back(r);
    std::nth_element(middle.begin(), middle.begin() + static_cast<std::ptrdiff_t>(middle.size() / 2), middle.end());
    const double cell = middle.empty() ? 1 : 2 * middle[middle.size() / 2];

    // The shapes stored by place, so that the searches of neighbouring labels read neighbouring
    // memory; each keeps its number s for the order of ties. Placed shape p is shape rank[p],
    // its outlines placed[from[p]] up to placed[from[p + 1]], the largest first.
    const std::vector<size_t> rank = ByPlace(shape_at, cell);
    std::vector<Disc> placed_discs(rank.size());
    std::vector<size_t> from(rank.size() + 1);
    std::vector<Outline> placed;
    placed.reserve(order.size());
    for (size_t p = 0; p < rank.size(); ++p) {
        placed_discs[p] = discs[rank[p]];
        from[p] = placed.size();
        for (size_t k = first[rank[p]]; k < first[rank[p] + 1]; ++k) placed.push_back(outlines[order[k]]);
    }
    from[rank.size()] = placed.size();
    const DiscIndex index(placed_discs, cell / 2);

    struct Candidate {
        double distance;
        size_t label, shape, outline;
    };
    std::vector<Candidate> candidates;
    // The labels row by row across the floor, for the same reason: the pairs are sorted
    // afterwards, the order changes nothing.
    std::vector<PlanPoint> at(count);
    for (size_t l = 0; l < count; ++l) at[l] = BoxCentre(label_at(l).box);
    for (size_t l : ByPlace(at, cell)) {
        const LabelSpot& label = label_at(l);
        const double limit = 5 * label.box.height;
        index.Near(at[l].x, at[l].y, reaches[l], [&](size_t p) {
            // Most of what the cells hold lies beyond reach by the centres alone.
            const Disc& d = placed_discs[p];
            const double dx = d.x - at[l].x, dy = d.y - at[l].y, most = reaches[l] + d.r;
            if (dx * dx + dy * dy > most * most) return;
            for (size_t k = from[p]; k < from[p + 1]; ++k) {
                const Outline& o = placed[k];
                if (!SleeveSize(o.size, label.diameter)) continue;
                const double distance = OutlineDistance(label.box, o, circles, rectangles);
                if (distance <= limit) candidates.push_back({distance, l, rank[p], k});
                return;
            }
        });
    }
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.label != b.label ? a.label < b.label : a.shape < b.shape;
    });
    std::vector<bool> label_done(count), shape_taken(shapes);
    for (const Candidate& c : candidates) {
        if (label_done[c.label] || shape_taken[c.shape]) continue;
        label_done[c.label] = shape_taken[c.shape] = true;
        const Outline& o = placed[c.outline];
        found(c.label, SleeveSpot{o.circle != kNone ? CentreSource::Circle : CentreSource::Rectangle, o.centre, o.size});
    }
}

}  // namespace

std::vector<SleeveSpot> PlaceSleeves(std::span<const LabelSpot> labels, std::span<const DrawnCircle> circles,
                                     std::span<const DrawnRectangle> rectangles, const std::vector<bool>& not_sleeves) {
    std::vector<SleeveSpot> spots(labels.size());
    for (size_t l = 0; l < labels.size(); ++l) spots[l].centre = {labels[l].box.x, labels[l].box.y};
    Place(labels.size(), [&](size_t l) -> const LabelSpot& { return labels[l]; }, circles, rectangles, not_sleeves,
          [&](size_t l, const SleeveSpot& spot) { spots[l] = spot; });
    return spots;
}

void PlaceSleeves(size_t count, const std::function<LabelSpot(size_t)>& label, std::span<const DrawnCircle> circles,
                  std::span<const DrawnRectangle> rectangles, const std::vector<bool>& not_sleeves,
                  const std::function<void(size_t, const SleeveSpot&)>& found) {
    Place(count, label, circles, rectangles, not_sleeves, found);
}

}  // namespace brenvik::sleeve_list
