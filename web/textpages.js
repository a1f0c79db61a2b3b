// The information page, the tip and the list of sources as text in their panels, laid out as the
// window lays them out and shown in the language in force: the German texts come with the page
// (made by veltrano-page-data from the window's own), their translations from the translation
// files like every other text. The two framed stars of the information page are cut from the star
// pictures the program draws.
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

  // A framed square cut from a star picture around the disc (centre and radius of the star-picture
  // rule), with a straight grey path at 30 degrees and the planet on it; drawn at three times the
  // layout's pixels, so that it stays sharp when the page is enlarged.
  const drawIllustration = (canvas) => {
    const star = document.getElementById(canvas.dataset.star);
    const ctx = canvas.getContext("2d");
    const centreX = 260;
    const centreY = canvas.dataset.star === "Image2" ? 260 : 261;
    const half = 212;
    const side = 2 * half + 1;
    ctx.setTransform(canvas.width / 127, 0, 0, canvas.height / 127, 0, 0);
    ctx.clearRect(0, 0, 127, 127);
    ctx.imageSmoothingEnabled = true;
    ctx.imageSmoothingQuality = "high";
    ctx.drawImage(star, centreX - half, centreY - half, side, side, 1, 1, 125, 125);
    const scale = 125 / side;
    const cx = 1 + half * scale;
    const cy = 1 + half * scale;
    const r = 200 * scale;
    const angle = (30 * Math.PI) / 180;
    const [dx, dy] = [Math.cos(angle), -Math.sin(angle)];
    const [nx, ny] = [Math.sin(angle), Math.cos(angle)];
    const px = cx + nx * 0.35 * r;
    const py = cy + ny * 0.35 * r;
    const along = +canvas.dataset.along;
    ctx.save();
    ctx.beginPath();
    ctx.rect(1, 1, 125, 125);
    ctx.clip();
    ctx.strokeStyle = "rgb(140,140,140)";
    ctx.lineWidth = 1;
    ctx.beginPath();
    ctx.moveTo(px - dx * 2 * r, py - dy * 2 * r);
    ctx.lineTo(px + dx * 2 * r, py + dy * 2 * r);
    ctx.stroke();
    // The window's default planet, radius 20 on a disc of 200, in the marker's dark grey.
    ctx.fillStyle = "rgb(46,46,46)";
    ctx.beginPath();
    ctx.arc(px + dx * along * r, py + dy * along * r, 20 * scale, 0, 2 * Math.PI);
    ctx.fill();
    ctx.restore();
    ctx.strokeStyle = "rgb(110,110,110)";
    ctx.strokeRect(0.5, 0.5, 126, 126);
  };

  const shown = page.pictureShown;
  page.pictureShown = (name) => {
    if (shown) shown(name);
    for (const canvas of document.querySelectorAll("canvas.illustration"))
      if (canvas.dataset.star === name) drawIllustration(canvas);
  };
  const apply = language.apply;
  language.apply = (code) => {
    apply(code);
    fill();
  };
  fill();
  return { fill };
})(VeltranoPage, VeltranoLanguage);
