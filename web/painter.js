// The page's painter for the program's picture descriptions (controller/picture.h, handed over as
// JSON): the counterpart of the window's (main/picture_painter.cpp). Fills are exact; frames,
// lines, ellipses and texts are smoothed as the browser smooths them; a control's pixels (the
// star view, a paint box's layer, a measured-data picture) are drawn from its element.
"use strict";

var VeltranoPainter = (function () {
  const css = (c) => "rgba(" + c[0] + "," + c[1] + "," + c[2] + "," + c[3] / 255 + ")";
  const pen = (ctx, s) => {
    ctx.strokeStyle = css(s.colour);
    ctx.lineWidth = s.width;
    ctx.setLineDash(s.dash);
    ctx.lineCap = "butt";
    ctx.lineJoin = "miter";
  };
  // Placed by the font's ascent and descent, as the window places it: its top, its middle or
  // its bottom in the box.
  const text = (ctx, s, face) => {
    ctx.font = (s.bold ? "bold " : "") + s.size + 'px "' + face + '", Arial, Helvetica, sans-serif';
    ctx.fillStyle = css(s.colour);
    const [x, y, w, h] = s.box;
    ctx.textAlign = ["left", "center", "right"][s.across];
    const m = ctx.measureText(s.text);
    let baseline;
    if (m.fontBoundingBoxAscent === undefined) {
      ctx.textBaseline = ["top", "middle", "bottom"][s.down];
      baseline = [y, y + h / 2, y + h][s.down];
    } else {
      const ascent = m.fontBoundingBoxAscent, descent = m.fontBoundingBoxDescent;
      ctx.textBaseline = "alphabetic";
      // On a whole pixel, a half rounded down: the browser measures the font in whole pixels
      // (Chromium 10 and 2 at 11 pixels), the window to a fraction (9.95 and 2.33), and puts
      // the baseline on the nearest pixel.
      baseline = Math.ceil([y, y + (h - ascent - descent) / 2, y + h - ascent - descent][s.down] + ascent - 0.5);
    }
    ctx.fillText(s.text, [x, x + w / 2, x + w][s.across], baseline);
  };
  const shape = (ctx, s, face, pixels) => {
    switch (s.kind) {
      case "fill":
        ctx.fillStyle = css(s.colour);
        ctx.fillRect(...s.box);
        break;
      case "frame":
        pen(ctx, s);
        ctx.strokeRect(...s.box);
        break;
      case "line":
        pen(ctx, s);
        ctx.beginPath();
        for (let i = 0; i + 1 < s.points.length; i += 2) ctx.lineTo(s.points[i], s.points[i + 1]);
        ctx.stroke();
        break;
      case "ellipse": {
        const [x, y, w, h] = s.box;
        ctx.beginPath();
        ctx.ellipse(x + w / 2, y + h / 2, w / 2, h / 2, 0, 0, 2 * Math.PI);
        if (s.colour[3] > 0) {
          ctx.fillStyle = css(s.colour);
          ctx.fill();
        }
        if (s.stroke[3] > 0) {
          ctx.strokeStyle = css(s.stroke);
          ctx.lineWidth = s.width;
          ctx.setLineDash([]);
          ctx.stroke();
        }
        break;
      }
      case "text":
        text(ctx, s, face);
        break;
      case "pixels":
        pixels(ctx, s.source, s.box);
        break;
    }
  };
  // A new canvas of the picture's size with the picture on it; pixels(ctx, source, box) draws
  // the pixels of the control named source (its layout name) into the box.
  // paintOn(ctx, picture, pixels) paints it on a canvas there is.
  const paintOn = (ctx, picture, pixels) => {
    for (const s of picture.shapes) {
      ctx.save();
      shape(ctx, s, picture.face, pixels);
      ctx.restore();
    }
  };
  const paint = (picture, pixels) => {
    const c = document.createElement("canvas");
    c.width = picture.width;
    c.height = picture.height;
    paintOn(c.getContext("2d"), picture, pixels);
    return c;
  };
  return { paint, paintOn };
})();
