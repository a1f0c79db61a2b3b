// The page in the user's language. German is the page's source text; the translations come from
// the same files as the window's (translations/*.ts, put into the page by make_page.py). The start
// language is ?lang=XX, else the first of the browser's languages the page speaks, else German;
// "Deutsch | English" on the information page changes it at once, also during a run.
var VeltranoLanguage = (function (page) {
  const L = {};
  const table = JSON.parse(document.getElementById("languages").textContent);
  const codes = Object.keys(table);
  const source = codes[0];
  let current = source;

  L.tr = (text) => (current === source ? text : table[current].texts[text] || text);

  // The German texts and pictures as the page came, so that every change starts from them.
  const sourceText = new WeakMap();
  const sourcePicture = new WeakMap();
  const sourceAttributes = new WeakMap();
  const kAttributes = ["title", "aria-label", "aria-description"];

  const separator = (code) => {
    const part = new Intl.NumberFormat(code).formatToParts(1.5).find((p) => p.type === "decimal");
    return part ? part.value : ".";
  };

  const showSwitch = () => {
    const box = document.getElementById("LanguageSwitch");
    if (!box) return;
    box.textContent = "";
    codes.forEach((code, i) => {
      if (i > 0) box.appendChild(document.createTextNode(" | "));
      const name = table[code].name;
      if (code === current) {
        const span = document.createElement("span");
        span.textContent = name;
        box.appendChild(span);
        return;
      }
      const link = document.createElement("a");
      link.href = "?lang=" + code;
      link.lang = code;
      link.textContent = name;
      link.style.color = "inherit";
      link.addEventListener("click", (e) => {
        e.preventDefault();
        L.apply(code);
        // The program shows its own lines again (numbers, the puzzle's task) in the new language.
        page.push([VeltranoShared.event.languageChange, 0]);
      });
      box.appendChild(link);
    });
  };

  L.apply = (code) => {
    if (!table[code]) code = source;
    const before = separator(current);
    current = code;
    document.documentElement.lang = code;
    for (const el of document.querySelectorAll(".label.wrap")) {
      if (!sourceText.has(el)) sourceText.set(el, el.dataset.text);
      el.dataset.text = L.tr(sourceText.get(el));
    }
    const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT, {
      acceptNode: (node) => {
        const parent = node.parentElement;
        if (!parent || parent.closest("script, .label.wrap, #LanguageSwitch, .textpage")) return NodeFilter.FILTER_REJECT;
        return node.nodeValue.trim() ? NodeFilter.FILTER_ACCEPT : NodeFilter.FILTER_REJECT;
      },
    });
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      if (!sourceText.has(node)) sourceText.set(node, node.nodeValue);
      node.nodeValue = L.tr(sourceText.get(node));
    }
    for (const el of document.querySelectorAll("[title], [aria-label], [aria-description]")) {
      if (!sourceAttributes.has(el)) {
        const kept = {};
        for (const a of kAttributes) if (el.hasAttribute(a)) kept[a] = el.getAttribute(a);
        sourceAttributes.set(el, kept);
      }
      for (const [a, text] of Object.entries(sourceAttributes.get(el))) el.setAttribute(a, L.tr(text));
    }
    // The comparison plots in the language, where the page has them in it.
    for (const img of document.querySelectorAll("img.picture.vector")) {
      if (!sourcePicture.has(img)) sourcePicture.set(img, img.getAttribute("src"));
      const wanted = img.getAttribute("data-src-" + code) || sourcePicture.get(img);
      if (img.getAttribute("src") !== wanted) img.setAttribute("src", wanted);
    }
    // b and lambda in the language's form: numbers only, so the separator is all that changes.
    const after = separator(code);
    for (const name of [VeltranoShared.control.ImpactParameter, VeltranoShared.control.SpinOrbitAngle]) {
      const edit = document.getElementById(name);
      if (edit && before !== after) edit.value = edit.value.replace(before, after);
    }
    showSwitch();
  };

  // The program writes numbers with the language's separator and its messages in German.
  page.decimalComma = () => (separator(current) === "," ? 1 : 0);
  const message = page.message;
  page.message = (text) => message(L.tr(text));

  const start = () => {
    const asked = new URLSearchParams(location.search).get("lang");
    const spoken = (wanted) => (wanted ? codes.find((c) => wanted.toLowerCase().startsWith(c)) : undefined);
    return spoken(asked) || (navigator.languages || [navigator.language]).map(spoken).find((c) => c) || source;
  };
  L.apply(start());
  L.current = () => current;
  return L;
})(VeltranoPage);
