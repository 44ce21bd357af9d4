#pragma once

#include "focus_target.h"
#include "map_flags.h"
#include "map_geometry.h"
#include "menu_spec.h"

#include <cstdint>
#include <vector>

class TSYSTEM;
class TUNIVERSE;

namespace viewer {

// The window that shows a map: what the map asks of it. A map without a host
// (its window not made yet) only generates.
class MapHost {
public:
    virtual ~MapHost() = default;
    virtual void invalidateAll() = 0;
    virtual void invalidate(const Rect& area) = 0;
    // ID_MAP_MOVED or ID_MAP_RESIZED to the parent window.
    virtual void notifyParent(int notification) = 0;
    virtual Extent clientSize() const = 0;
    virtual void resizeTo(const Extent& extent) = 0;
};

// A rectangle of universe cells around a centre, each holding the system
// generated there or nothing, with a cursor cell. The map owns its systems
// and gives them back through the universe.
class UniverseMap : public CFocusTarget {
public:
    // The largest window side a radius is fitted to.
    static constexpr int MAX_SIDE = 4096;

    UniverseMap() = default;
    UniverseMap(const UniverseMap&) = delete;
    UniverseMap& operator=(const UniverseMap&) = delete;
    ~UniverseMap() override;

    void setUniverse(TUNIVERSE* universe) { universe_ = universe; }
    TUNIVERSE* universe() const { return universe_; }
    void setHost(MapHost* host) { host_ = host; }
    uint8_t flags() const { return flags_; }
    void setFlags(uint8_t flags) { flags_ = flags; }

    int16_t radiusX() const { return rx_; }
    int16_t radiusY() const { return ry_; }
    int32_t centreX() const { return cx_; }
    int32_t centreY() const { return cy_; }
    int32_t centreZ() const { return cz_; }
    int16_t cursorX() const { return dx_; }
    int16_t cursorY() const { return dy_; }

    MapGeometry geometry() const { return MapGeometry(rx_, ry_, flags_, cx_); }
    Extent fullExtent() const { return geometry().fullExtent(); }

    // Makes the place the centre, the cursor keeping its universe cell where
    // it can, and generates every visible cell anew.
    void Goto(int64_t x, int64_t y, int64_t z);
    void MoveBy(int64_t dx, int64_t dy, int64_t dz);
    // Moves the cursor, scrolling when it leaves the view; dz changes level.
    void MoveCursor(int64_t dx, int64_t dy, int64_t dz);
    // The largest radius whose full extent fits the size; negative: the client area.
    void FitRadius(int width, int height);
    // Regenerates with the current radius (cut to what MAX_SIDE shows).
    void ApplyRadius();
    void SetRadius(int rx, int ry);
    // The largest radii whose full extent MAX_SIDE holds, for the current flags.
    int maxRadiusX() const;
    int maxRadiusY() const;
    void ZoomOut();
    void ZoomIn();
    // Show (true) or hide the name strips.
    void ShowSubsectorNames(bool show);
    void ShowSectorNames(bool show);

    // The map's commands that need no dialog; false for any other id.
    bool Command(int id);
    // The cell at a point; moves the cursor there when it lies in the held radius.
    bool ClickAt(int px, int py);

    // The held system of the cell, or none outside the held radius.
    TSYSTEM* CellSystem(int64_t i, int64_t j) const;
    // Repaints one cell.
    void RepaintCell(int64_t i, int64_t j);
    // Gives back every held system.
    void Release();

    // The map's part of the context menu followed by its focus items.
    MenuSpec ContextMenu();

    TSYSTEM* FocusedSystem() override { return CellSystem(dx_, dy_); }
    TUNIVERSE* FocusUniverse() override { return universe_; }
    bool FocusCoordinates(int32_t& x, int32_t& y, int32_t& z) override;

private:
    void generate();
    void clampRadius();
    void setNames(uint8_t flag, bool show);

    TUNIVERSE* universe_ = nullptr;
    MapHost* host_ = nullptr;
    std::vector<TSYSTEM*> cells_;  // column by column, (2 hx + 1) x (2 hy + 1)
    int16_t rx_ = 2, ry_ = 2;
    int16_t hx_ = 0, hy_ = 0;
    int32_t cx_ = 0, cy_ = 0, cz_ = 0;
    int16_t dx_ = 0, dy_ = 0;
    uint8_t flags_ = 0;
    bool placed_ = false;
};

}  // namespace viewer
