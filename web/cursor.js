// The page's side of the curve cursor (controller/curve_cursor.h): a press on the curve panel
// (mouse, pen or finger) and a move while held, and the arrow keys, Home and End while the panel
// has the focus, go to the program; what it describes over a control (the cursor line over the
// curve panel, the ghost planet over the star view) is painted on a canvas of its own over the
// control, which the pointer passes through. The readout is a label the program writes, read
// out politely by a screen reader.
"use strict";

var VeltranoCursor = (function () {
  const cursor = {};
  const $ = (name) => document.getElementById(name);
  // Over the star view the ghost lies over the path and the marker as well.
  const C = VeltranoShared.control;
  const above = { [C.StarView]: C.Path, [C.Curve]: C.Curve };
  const overlays = {};
  const overlayOf = (name, picture) => {
    if (overlays[name]) return overlays[name];
    const control = $(name);
    const c = document.createElement("canvas");
    c.id = name + "-overlay";
    c.className = "overlay";
    c.width = picture.width;
    c.height = picture.height;
    const s = c.style;
    s.position = "absolute";
    s.pointerEvents = "none";
    s.left = control.style.left;
    s.top = control.style.top;
    s.width = control.style.width;
    s.height = control.style.height;
    $(above[name] || name).after(c);
    overlays[name] = c;
    return c;
  };
  // The description (controller/picture.h) over the control named; one without shapes clears it.
  cursor.show = (name, picture) => {
    const c = overlayOf(name, picture);
    const ctx = c.getContext("2d");
    ctx.clearRect(0, 0, c.width, c.height);
    VeltranoPainter.draw(ctx, picture, () => {});
  };

  cursor.wire = (push) => {
    const Ev = VeltranoShared.event;
    const Key = VeltranoShared.cursorKey;
    const curve = $(C.Curve);
    // The panel's pixel whose square holds the point.
    const pixel = (e) => {
      const r = curve.getBoundingClientRect();
      return [Math.floor(((e.clientX - r.left) * curve.width) / r.width), Math.floor(((e.clientY - r.top) * curve.height) / r.height)];
    };
    let held = null;
    curve.addEventListener("pointerdown", (e) => {
      if (e.button !== 0) return; // the right button opens the menu
      held = e.pointerId;
      curve.focus({ preventScroll: true });
      push([Ev.curveDown, ...pixel(e)]);
    });
    curve.addEventListener("pointermove", (e) => {
      if (e.pointerId === held) push([Ev.curveMove, ...pixel(e)]);
    });
    const letGo = (e) => {
      if (e.pointerId === held) held = null;
    };
    curve.addEventListener("pointerup", letGo);
    curve.addEventListener("pointercancel", letGo);
    const keys = { ArrowLeft: Key.Left, ArrowRight: Key.Right, Home: Key.Home, End: Key.End };
    curve.addEventListener("keydown", (e) => {
      const key = keys[e.key];
      if (key === undefined || e.ctrlKey || e.metaKey || e.altKey) return;
      e.preventDefault(); // the page does not scroll
      push([Ev.curveKey, key, e.shiftKey ? 1 : 0]);
    });
    const readout = $(C.CursorReadout);
    readout.setAttribute("role", "status");
    readout.setAttribute("aria-live", "polite");
  };
  return cursor;
})();
