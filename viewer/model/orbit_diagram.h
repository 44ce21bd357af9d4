#pragma once

#include "focus_target.h"
#include "map_geometry.h"

#include <cstdint>
#include <string>
#include <vector>

class TBODY;

namespace viewer {

// The window that shows an orbit diagram: what the diagram asks of it.
class DiagramHost {
public:
    virtual ~DiagramHost() = default;
    virtual void invalidateAll() = 0;
    virtual void invalidate(const Rect& area) = 0;
    // The focus changed through a click or a new centre.
    virtual void focusChanged() = 0;
    virtual Extent windowSize() const = 0;
};

struct Point {
    int x = 0, y = 0;
    bool operator==(const Point&) const = default;
};

// What one body of the diagram shows.
struct DiagramBody {
    TBODY* body = nullptr;
    Rect icon;
    int picture = 0;
    std::string label;
    // Polylines from the body forwards (blue) and backwards (red) along its orbit.
    std::vector<Point> ahead, behind;
    // Belt icons around the orbit.
    std::vector<Rect> ring;
};

// The bodies of one system drawn from above their orbital plane on day 10000,
// scaled to fit a centre body and its satellites; panned with the left mouse
// button, zoomed with the right.
class OrbitDiagram : public CFocusTarget {
public:
    static constexpr int ICON = 12;
    static constexpr int DEAD_ZONE = 6;
    static constexpr double TIME = 10000.0;
    static constexpr double MIN_SCALE = 1e-6, MAX_SCALE = 1e12;
    static constexpr double MIN_ZOOM_STEP = 0.1;

    void setHost(DiagramHost* host) { host_ = host; }

    void Start(TBODY* root);
    void SetCentre(TBODY* body);
    void Fit();

    TBODY* root() const { return root_; }
    TBODY* centre() const { return centre_; }
    TBODY* focus() const { return focus_; }
    double scale() const { return scale_; }
    double xOffset() const { return xOffset_; }
    double yOffset() const { return yOffset_; }

    // The body's position at the view's time and the phase, in pixels.
    Point pixel(const TBODY& body, double phase = 0.0) const;
    Rect iconRect(const TBODY& body) const;
    TBODY* HitTest(Point p) const;

    // What a paint draws, satellites before their parents; belt icons and
    // trail points only inside `visible`.
    std::vector<DiagramBody> Scene(const Rect& visible) const;

    // Mouse handling, client coordinates.
    void LeftDown(Point p);
    void LeftMove(Point p);
    void RightMove(Point p);
    void LeftDoubleClick(Point p);
    void RightDoubleClick();
    // Focuses the body hit, if any, and answers it: the body menu opens there.
    TBODY* RightDown(Point p);

    TBODY* FocusedBody() override { return focus_; }

private:
    void setFocus(TBODY* body);
    void drawBody(TBODY& body, const Rect& visible, std::vector<DiagramBody>& scene) const;

    DiagramHost* host_ = nullptr;
    TBODY* root_ = nullptr;
    TBODY* centre_ = nullptr;
    TBODY* focus_ = nullptr;
    double scale_ = 1.0;
    double xOffset_ = 0.0, yOffset_ = 0.0;
    int16_t lastX_ = 0, lastY_ = 0;
};

}  // namespace viewer
