// The curve panel's axes on the page: a canvas beneath the panel's lines holds the description
// the program sends (controller/curve_axes.h), painted by the page's painter; the lines' own
// canvas is not touched. Whether the axes are shown is kept in the browser between visits.
"use strict";

var VeltranoAxes = (function () {
  const kKept = "veltrano-axes";
  const keep = (on) => {
    try {
      localStorage.setItem(kKept, on ? "1" : "0");
    } catch (e) {} // no storage (a private window, a page from the disc in some browsers)
  };
  const layer = () => {
    let c = document.getElementById("AxesLayer");
    if (!c) {
      const lines = document.getElementById(VeltranoShared.control.Curve);
      c = document.createElement("canvas");
      c.id = "AxesLayer";
      c.width = lines.width;
      c.height = lines.height;
      c.style.cssText = lines.style.cssText;
      c.style.pointerEvents = "none";
      c.setAttribute("aria-hidden", "true");
      lines.parentNode.insertBefore(c, lines);
    }
    return c;
  };
  // The description, or an empty one: no axes.
  const show = (picture) => {
    const c = layer();
    const ctx = c.getContext("2d");
    ctx.clearRect(0, 0, c.width, c.height);
    const on = picture.shapes.length > 0;
    if (on) ctx.drawImage(VeltranoPainter.paint(picture, () => {}), 0, 0);
    keep(on);
  };
  // At start, the axes as they were last: the check box is ticked as a click ticks it.
  const restore = () => {
    let kept = null;
    try {
      kept = localStorage.getItem(kKept);
    } catch (e) {}
    if (kept === "1") VeltranoPage.push([VeltranoShared.event.toggle, VeltranoShared.control.Axes]);
  };
  return { show, restore };
})();
VeltranoAxes.restore();
