// The information page, the tip and the list of sources as text in their panels, laid out as the
// window lays them out and shown in the language in force: the German texts come with the page
// (made by veltrano-page-data from the window's own), their translations from the translation
// files like every other text. The blocks' places and the two framed stars of the information page
// come from the program (VeltranoShared.textPages); the stars are cut from the star pictures the
// program draws.
var VeltranoTextPages = (function (page, language) {
  const data = JSON.parse(document.getElementById("textpages").textContent);
  const t = data.texts;
  // A text of the pages in the language in force, from the translation files' context "pages".
  const tr = (text) => {
    const key = "pages\u0004" + text;
    const translated = language.tr(key);
    return translated === key ? text : translated;
  };
  const escaped = (text) =>
    text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;");
  const number = (value, decimals) =>
    new Intl.NumberFormat(language.current(), { minimumFractionDigits: decimals, maximumFractionDigits: decimals, useGrouping: false }).format(value);

  // The citations as published; only the German words of their notes in parentheses are translated.
  const notesTranslated = (references) =>
    references.replace(/\(([^)]*)\)/g, (all, inside) => {
      for (const word of data.sourceWords) inside = inside.replace(new RegExp("\\b" + word + "\\b", "g"), tr(word));
      return "(" + inside + ")";
    });

  const parts = {
    information: () => [
      escaped(tr(t.informationTitle)),
      tr(t.informationLeft).replace("%1", number(data.wasp17SwingOverK, 1)),
      tr(t.informationRight),
      escaped(tr(t.illustrationPlain)),
      escaped(tr(t.illustrationLimb)),
    ],
    tip: () => [tr(t.tip)],
    // The bullets stand close to the page's edge, inside the text's rectangle.
    sources: () => [
      '<p style="margin-bottom:1px; margin-left:4px"><b>' + escaped(tr(t.sourcesHeading)) + "</b></p>" +
        '<ul style="margin-top:0px; margin-bottom:0px; margin-left:-32px">' +
        data.sources.map(([caption, references]) => "<li><b>" + escaped(caption) + "</b>: " + escaped(notesTranslated(references)) + "</li>").join("") +
        "</ul>",
    ],
  };

  const fill = () => {
    for (const textPage of document.querySelectorAll(".textpage")) {
      const texts = parts[textPage.classList[1]]();
      for (const part of textPage.querySelectorAll("[data-part]")) part.innerHTML = texts[+part.dataset.part];
    }
  };

  // The framed stars, painted from the program's descriptions (controller/text_pages.h) at the
  // canvas's resolution, a multiple of the layout's pixels, so that they stay sharp when the page
  // is enlarged; the star pictures are scaled smoothly.
  const illustrations = VeltranoShared.textPages.information.illustrations;
  const starPixels = (ctx, source, box) => {
    ctx.imageSmoothingEnabled = true;
    ctx.imageSmoothingQuality = "high";
    ctx.drawImage(document.getElementById(source), ...box);
  };
  const pictureOf = (canvas) => illustrations[+canvas.dataset.illustration].picture;
  const drawIllustration = (canvas) => {
    const picture = pictureOf(canvas);
    const ctx = canvas.getContext("2d");
    ctx.setTransform(canvas.width / picture.width, 0, 0, canvas.height / picture.height, 0, 0);
    ctx.clearRect(0, 0, picture.width, picture.height);
    VeltranoPainter.draw(ctx, picture, starPixels);
  };

  const shown = page.pictureShown;
  page.pictureShown = (name) => {
    if (shown) shown(name);
    for (const canvas of document.querySelectorAll("canvas.illustration"))
      if (pictureOf(canvas).shapes.some((s) => s.kind === "pixels" && s.source === name)) drawIllustration(canvas);
  };
  const apply = language.apply;
  language.apply = (code) => {
    apply(code);
    fill();
  };
  fill();
  return { fill };
})(VeltranoPage, VeltranoLanguage);
