// Saving from the page: a file into the browser's downloads, the pictures the program describes
// painted on a canvas (web/painter.js), the curve copied to the clipboard.
(function (P) {
  const { $, qsTranslate, tr, canvas, Shared } = P.kit;

  // A saved file goes to the browser's downloads (the tests look at it here instead).
  P.download = (blob, fileName) => {
    const a = document.createElement("a");
    a.href = URL.createObjectURL(blob);
    a.download = fileName;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(a.href), 10000);
  };
  // The pictures the program describes (its description as an object), painted by
  // web/painter.js; a control's pixels come from the control's own canvas or picture.
  P.pixelsOf = (ctx, name, [x, y, w, h]) => ctx.drawImage($(name), x, y, w, h);
  const painted = (picture) => VeltranoPainter.paint(picture, P.pixelsOf);
  const doubled = (c) => {
    const d = canvas(c.width * 2, c.height * 2);
    const ctx = d.getContext("2d");
    ctx.imageSmoothingEnabled = false; // every pixel a sharp 2 x 2 block
    ctx.drawImage(c, 0, 0, d.width, d.height);
    return d;
  };
  const failed = (fileName) => P.message(tr(Shared.texts.notSaved, fileName, tr(Shared.texts.pictureNotMade)));
  // What: one of Shared.exports; the program names the file, with the date and its type, and
  // describes the picture to save.
  P.save = (what, fileName, table, picture) => {
    const x = Shared.exports;
    if (what === x.curveTable) {
      P.download(new Blob([table], { type: "text/csv;charset=utf-8" }), fileName);
      return;
    }
    let c = painted(picture);
    if (what === x.curvePictureDouble) c = doubled(c);
    c.toBlob((blob) => (blob ? P.download(blob, fileName) : failed(fileName)), "image/png");
  };
  P.copyCurve = (picture) => {
    const refuse = () => P.message(qsTranslate("page", "Dieser Browser erlaubt hier nicht, ein Bild in die Zwischenablage zu kopieren. „Kurve als Bild speichern …“ geht immer."));
    if (!navigator.clipboard || typeof ClipboardItem === "undefined") return refuse();
    painted(picture).toBlob((blob) => {
      navigator.clipboard.write([new ClipboardItem({ "image/png": blob })]).catch(refuse);
    }, "image/png");
  };
})(VeltranoPage);
