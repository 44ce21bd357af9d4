/*
 * Maps the bodies of a system to window pixels as position * scale_ + offset, and lets the mouse
 * change those values. Start and SetCentre choose a centre and have Fit derive scale and offsets;
 * dragging then pans or zooms from there. Painting and hit-testing both go through pixel(), so
 * they agree. The host supplies the window size and must be set before Start for a real fit:
 * without it the size is 0 and the scale falls to MIN_SCALE.
 */
#include "orbit_diagram.h"

#include "body_list.h"

#include "orbits/body.h"

#include <algorithm>
#include <string>

namespace viewer {
namespace {

constexpr double FULL_CIRCLE = 6.28318;
constexpr double BELT_STEP = 0.0981746875;  // at most 64 belt icons a circle
// A thirty-sixth of FULL_CIRCLE, so three points cover a twelfth of the orbit each way.
constexpr double TRAIL_STEP = 0.17453277777777776;
constexpr int TRAIL_POINTS = 3;
constexpr double FIT_MARGIN = 1.1;
constexpr double ZOOM_PER_PIXEL = 0.01;
// Pixels beyond any window, so that far positions stay integers.
constexpr double FAR = 1e9;

// Clamped before the cast, because converting a double outside int's range is undefined.
int toPixel(double v) { return static_cast<int>(std::clamp(v, -FAR, FAR)); }

// Keeps the scale above zero, which the division in drawBody relies on.
double bounded(double scale) { return std::clamp(scale, OrbitDiagram::MIN_SCALE, OrbitDiagram::MAX_SCALE); }

struct Position {
    double x = 0.0, y = 0.0;
};

Position position(const TBODY& body, double phase)
{
    double x = 0.0, y = 0.0, z = 0.0;
    body.GETXYZ(x, y, z, OrbitDiagram::TIME, phase);
    return {x, y};
}

}  // namespace

void OrbitDiagram::Start(TBODY* root)
{
    root_ = centre_ = focus_ = root;
    Fit();
}

void OrbitDiagram::SetCentre(TBODY* body)
{
    if (body == centre_)
        return;
    centre_ = focus_ = body;
    Fit();
    if (host_) {
        host_->invalidateAll();
        host_->focusChanged();
    }
}

void OrbitDiagram::Fit()
{
    if (!centre_)
        return;
    const Position at = position(*centre_, 0.0);
    double r = 0.0;
    for (const TBODY* s = centre_->satellites; s; s = s->next)
        r = std::max(r, s->radius);
    const Extent size = host_ ? host_->windowSize() : Extent{};
    // In an 800 by 600 window half is 400; a farthest satellite at 5 gives r = 5.5 and a scale of
    // about 72.7, which puts it some 364 pixels out.
    const double half = std::max(size.width, size.height) / 2;
    r *= FIT_MARGIN;
    if (r > 0.0)
        scale_ = half / r;
    else if (centre_->radius > 0.0)
        scale_ = half / centre_->radius;
    else
        scale_ = half;  // a lone body: one AU to half the window
    scale_ = bounded(scale_);
    xOffset_ = size.width / 2 - scale_ * at.x;
    yOffset_ = size.height / 2 - scale_ * at.y;
}

Point OrbitDiagram::pixel(const TBODY& body, double phase) const
{
    const Position at = position(body, phase);
    return {toPixel(at.x * scale_ + xOffset_), toPixel(at.y * scale_ + yOffset_)};
}

Rect OrbitDiagram::iconRect(const TBODY& body) const
{
    const Point p = pixel(body);
    return {p.x - ICON / 2, p.y - ICON / 2, p.x + ICON / 2, p.y + ICON / 2};
}

TBODY* OrbitDiagram::HitTest(Point p) const
{
    for (TBODY* b = root_; b; b = b->NEXT(root_))
        if (iconRect(*b).contains(p.x, p.y))
            return b;
    return nullptr;
}

std::vector<DiagramBody> OrbitDiagram::Scene(const Rect& visible) const
{
    std::vector<DiagramBody> scene;
    if (root_)
        drawBody(*root_, visible, scene);
    return scene;
}

void OrbitDiagram::drawBody(TBODY& body, const Rect& visible, std::vector<DiagramBody>& scene) const
{
    // The orbit radius that spans one icon: 0.12 at a scale of 100. Closer satellites would crowd
    // their parent's icon, so they and their own satellites are left out and the label gets a '+'.
    const double limit = ICON / scale_;
    bool hidden = false;
    for (TBODY* s = body.satellites; s; s = s->next) {
        if (s->radius >= limit)
            drawBody(*s, visible, scene);
        else
            hidden = true;
    }
    DiagramBody shown;
    shown.body = &body;
    const Point at = pixel(body);
    if (body.kind == BODY_TOIDS) {
        // The angle one icon covers along the belt. A limit of 0.12 and radius 0.5 give 0.24, so
        // 26 icons; radius 2 would need over 100, so BELT_STEP takes over and gives 63, with the
        // body's own icon at phase 0.
        double step = limit / body.radius;
        if (FULL_CIRCLE / step > 64)
            step = BELT_STEP;
        for (int k = 1; k * step < FULL_CIRCLE; ++k) {
            const Point p = pixel(body, k * step);
            if (visible.contains(p.x, p.y))
                shown.ring.push_back({p.x - ICON / 2, p.y - ICON / 2, p.x + ICON / 2, p.y + ICON / 2});
        }
    } else {
        for (const int direction : {1, -1}) {
            std::vector<Point>& trail = direction > 0 ? shown.ahead : shown.behind;
            trail.push_back(at);
            for (int k = 1; k <= TRAIL_POINTS; ++k) {
                const Point p = pixel(body, direction * k * TRAIL_STEP);
                // Stored before the test, so the line runs on to the first point outside the
                // visible area.
                trail.push_back(p);
                if (!visible.contains(p.x, p.y))
                    break;
            }
        }
    }
    shown.icon = {at.x - ICON / 2, at.y - ICON / 2, at.x + ICON / 2, at.y + ICON / 2};
    shown.picture = bodyPicture(body);
    const char* name = body.SNAME();
    shown.label = std::string(name ? name : "").substr(0, 14);
    if (hidden)
        shown.label += '+';
    scene.push_back(std::move(shown));
}

void OrbitDiagram::setFocus(TBODY* body)
{
    // The old icon is invalidated while focus_ still names it. body must not be null; the callers
    // pass hits.
    if (host_ && focus_)
        host_->invalidate(iconRect(*focus_));
    focus_ = body;
    if (host_) {
        host_->invalidate(iconRect(*focus_));
        host_->focusChanged();
    }
}

void OrbitDiagram::LeftDown(Point p)
{
    lastX_ = static_cast<int16_t>(p.x);
    lastY_ = static_cast<int16_t>(p.y);
}

void OrbitDiagram::LeftMove(Point p)
{
    const int dx = p.x - lastX_, dy = p.y - lastY_;
    // Up to 6 pixels from the anchor the move only shifts the focus. From 7 on it pans by the full
    // distance, and the anchor moves to p so that the distance is not added twice.
    if (dx < -DEAD_ZONE || dx > DEAD_ZONE || dy < -DEAD_ZONE || dy > DEAD_ZONE) {
        xOffset_ += dx;
        yOffset_ += dy;
        if (host_)
            host_->invalidateAll();
        LeftDown(p);
        return;
    }
    if (TBODY* hit = HitTest(p))
        setFocus(hit);
}

void OrbitDiagram::RightMove(Point p)
{
    const int dx = p.x - lastX_, dy = p.y - lastY_;
    if (!(dx < -DEAD_ZONE || dx > DEAD_ZONE || dy < -DEAD_ZONE || dy > DEAD_ZONE) || !centre_)
        return;
    // Zooms about the centre body: its pixel is worked out with the old scale, then the offsets
    // are solved so that it stays put. Dragging 20 to the right scales by 1.2; 95 to the left
    // gives 0.05, raised to 0.1.
    const Position at = position(*centre_, 0.0);
    const double px = at.x * scale_ + xOffset_, py = at.y * scale_ + yOffset_;
    scale_ = bounded(scale_ * std::max(MIN_ZOOM_STEP, 1.0 + ZOOM_PER_PIXEL * dx));
    xOffset_ = px - scale_ * at.x;
    yOffset_ = py - scale_ * at.y;
    if (host_)
        host_->invalidateAll();
    LeftDown(p);
}

void OrbitDiagram::LeftDoubleClick(Point p)
{
    if (TBODY* hit = HitTest(p))
        SetCentre(hit);
}

void OrbitDiagram::RightDoubleClick()
{
    if (centre_ && centre_->parent)
        SetCentre(centre_->parent);
}

TBODY* OrbitDiagram::RightDown(Point p)
{
    TBODY* hit = HitTest(p);
    if (hit)
        setFocus(hit);
    // Sets the anchor even when nothing is hit, since RightMove measures its zoom from it.
    LeftDown(p);
    return hit;
}

}  // namespace viewer
