// The page's side of Veltrano Effekt: the controls' events go into a queue that the program
// (web/page.cpp, in WebAssembly) takes from whenever the behaviour processes its messages; the
// program shows its state through the calls below. Nothing here calls into the program.
"use strict";

var VeltranoPage = (function () {
  const P = {};
  // What the page shares with the program (the event kinds, keys, the curve panel's menu, the
  // layout's measures): made from the program's own definitions when the page is built.
  const Shared = VeltranoShared;
  const kLayoutWidth = Shared.layoutWidth;
  const kLayoutHeight = Shared.layoutHeight;
  const Ev = Shared.event;
  const Key = Shared.key;

  // A long press: how long a finger stays still, and the clock that times it (the tests stand in
  // for the clock).
  P.holdTime = Shared.longPressMillis;
  P.later = (ms, f) => setTimeout(f, ms);

  P.queue = [];
  P.index = {};
  P.state = { depth: 0, steps: 0, idle: false, starMs: 0, runMs: 0, ready: false };
  // An array here collects the time of every step (performance.now()), for the benchmark.
  P.stepTimes = null;
  let closed = false;
  let waiter = null;

  const $ = (name) => document.getElementById(name);
  // Marks a text of the page for the translation tools where it is used: every qsTranslate("page",
  // ...) of web/*.js is collected into translations/*.ts (scripts/update-translations.sh), and the
  // test translations_complete finds any text of the page left unmarked. What shows the text
  // translates it (P.message does, through web/language.js).
  const qsTranslate = (context, text) => text;
  // The element that takes the keyboard focus and holds the state: the input inside a check
  // box's or radio button's label.
  const target = (name) => $(name + "-input") || $(name);

  // ---- the queue and the program's sleep ----------------------------------------------------

  // After an event or a turn of the task queue the program resumes from a task of its own:
  // timers started from a timer's task are held to 4 ms after a few levels.
  const channel = new MessageChannel();
  const resumes = [];
  channel.port1.onmessage = () => {
    const f = resumes.shift();
    if (f) f();
  };
  const resumeSoon = (f) => {
    resumes.push(f);
    channel.port2.postMessage(0);
  };

  P.push = function (event) {
    if (closed) return;
    const last = P.queue[P.queue.length - 1];
    // A newer position of the same drag or scroll bar replaces one not yet taken.
    if (last && last[0] === event[0] && (event[0] === Ev.mouseMove || (event[0] === Ev.scroll && last[1] === event[1])))
      P.queue[P.queue.length - 1] = event;
    else P.queue.push(event);
    if (waiter) waiter();
  };
  P.take = function () {
    const e = P.queue.shift();
    if (e && typeof e[1] === "string") e[1] = P.index[e[1]];
    return e;
  };
  // The program's table of controls: its index and the event it raises ("click", "change",
  // "enter" or none), by layout name.
  P.events = {};
  P.register = function (index, name, event) {
    P.index[name] = index;
    P.events[name] = event;
  };
  // ms < 0: until an event comes; 0: one turn of the task queue; else until an event or the
  // time. A timed sleep resumes the program from its own timer's task, without a second task,
  // and a wake that took steps is followed by the next at most every P.wakeGap ms: the steps
  // that are due by then are taken together, on their schedule ("schnell" has one every 2.5 ms).
  // A wake that came before its step was due (a timer runs to whole milliseconds, and Firefox's
  // clock counts in whole milliseconds) took none, and the rest of the wait is not held back.
  P.wakeGap = 8;
  let wokenAt = -1e9;
  let stepped = false;
  P.stepTaken = () => {
    stepped = true;
    if (P.stepTimes) P.stepTimes.push(performance.now());
  };
  P.sleep = function (ms, wakeUp) {
    if (ms === 0 || P.queue.length > 0 || (ms > 0 && ms < 0.5)) {
      resumeSoon(wakeUp);
      return;
    }
    let timer = 0;
    const wake = () => {
      if (waiter !== wake) return;
      waiter = null;
      if (timer) clearTimeout(timer);
      resumeSoon(wakeUp);
    };
    waiter = wake;
    if (ms > 0) {
      const now = performance.now();
      const until = stepped ? Math.max(now + ms, wokenAt + P.wakeGap) : now + ms;
      timer = setTimeout(() => {
        if (waiter !== wake) return;
        waiter = null;
        wokenAt = performance.now();
        stepped = false;
        wakeUp();
      }, Math.round(until - now)); // to the nearest millisecond
    }
  };

  // ---- what the program shows ------------------------------------------------------------------

  P.setVisible = (name, visible) => {
    $(name).style.display = visible ? "" : "none";
  };
  // Input fields keep the text the program gave them, to get it back for Escape or a refusal.
  P.setText = (name, text) => {
    const el = $(name);
    if (el.tagName === "INPUT") {
      el.value = text;
      el.dataset.shown = text;
    } else el.textContent = text;
  };
  P.restoreText = (name) => {
    const el = $(name);
    el.value = el.dataset.shown || "";
  };
  P.fieldText = (name) => $(name).value;
  P.shown = (name) => ($(name).style.display === "none" ? 0 : 1);
  P.shownText = (name) => {
    const el = $(name);
    return el.tagName === "INPUT" ? el.value : el.textContent;
  };
  P.setFocus = (name) => target(name).focus({ preventScroll: true });
  P.focused = (name) => (document.activeElement === target(name) ? 1 : 0);
  P.checked = (name) => (target(name).checked ? 1 : 0);
  P.setChecked = (name, on) => {
    target(name).checked = !!on;
  };
  P.position = (name) => +$(name).value;
  P.setPosition = (name, position) => {
    $(name).value = position;
  };
  // What a run changes on the screen (the marker's place, the paint boxes' pixels) is shown in
  // one frame of the display at a time, at most P.frameGap milliseconds apart, and at once when
  // the program goes idle or the page is hidden: a run takes many steps in one frame, and the
  // browser makes a new frame only when something has changed.
  P.frameGap = 1000 / 30;
  let shownAt = -1e9;
  let showAsked = false;
  const askShow = () => {
    if (showAsked) return;
    showAsked = true;
    const wait = shownAt + P.frameGap - performance.now() - 8; // the frame comes up to 16 ms later
    if (wait > 0) setTimeout(() => requestAnimationFrame(showChanges), wait);
    else requestAnimationFrame(showChanges);
  };

  // The marker moves by a transform, which needs no new layout of the page; its size changes
  // seldom. P.bounds tells where it stands, in the layout's pixels.
  const bounds = {};
  const moved = {};
  P.bounds = (name) => bounds[name] || [0, 0, 0, 0];
  P.setBounds = (name, left, top, width, height) => {
    const s = $(name).style;
    const [oldLeft, oldTop, oldWidth, oldHeight] = P.bounds(name);
    if (!bounds[name]) s.left = s.top = "0px";
    bounds[name] = [left, top, width, height];
    if (left !== oldLeft || top !== oldTop) {
      moved[name] = true;
      askShow();
    }
    if (width !== oldWidth || height !== oldHeight) {
      s.width = width + "px";
      s.height = height + "px";
    }
  };
  P.blit = (name, rgba, width, height, left, top, right, bottom) => {
    const ctx = $(name).getContext("2d");
    ctx.putImageData(new ImageData(rgba, width, height), 0, 0, left, top, right - left + 1, bottom - top + 1);
    if (P.pictureShown) P.pictureShown(name);
  };
  // A paint box's layer changed in the rectangle given; the canvas shows the layer's pixels (in
  // the program's memory, heap() from byte `at`) with the next frame.
  const dirty = {};
  P.heap = null;
  P.layerChanged = (name, at, width, height, left, top, right, bottom) => {
    const d = dirty[name];
    if (d) dirty[name] = [at, width, height, Math.min(d[3], left), Math.min(d[4], top), Math.max(d[5], right), Math.max(d[6], bottom)];
    else dirty[name] = [at, width, height, left, top, right, bottom];
    askShow();
  };
  const showChanges = (P.showChanges = () => {
    showAsked = false;
    shownAt = performance.now();
    for (const name in moved) {
      delete moved[name];
      const [left, top] = bounds[name];
      $(name).style.transform = "translate(" + left + "px," + top + "px)";
    }
    for (const name in dirty) {
      const [at, width, height, left, top, right, bottom] = dirty[name];
      delete dirty[name];
      P.blit(name, new Uint8ClampedArray(P.heap().buffer, at, width * height * 4), width, height, left, top, right, bottom);
    }
  });
  // The browser's language chooses the decimal separator. A language the browser cannot format
  // in (empty, invalid, unknown, a list, "C" from a bare system locale) leaves the German comma.
  P.decimalComma = (language = navigator.language) => {
    try {
      if (Intl.NumberFormat.supportedLocalesOf(language).length === 0) return 1;
      const part = new Intl.NumberFormat(language).formatToParts(1.5).find((p) => p.type === "decimal");
      return part && part.value === "." ? 0 : 1;
    } catch (e) {
      return 1;
    }
  };
  P.status = (depth, steps, idle, starMs, runMs) => {
    if (idle || document.hidden) showChanges();
    const s = P.state;
    s.depth = depth;
    s.steps = steps;
    s.idle = !!idle;
    s.starMs = starMs;
    s.runMs = runMs;
    if (!s.ready) {
      s.ready = true;
      s.readyAt = performance.now();
    }
  };

  // A message in a box of its own, over the page, until "OK".
  P.message = (text) => {
    $("message-text").textContent = text;
    $("message-ok").textContent = tr(qsTranslate("page", "OK"));
    $("message").style.display = "";
    $("message-ok").focus({ preventScroll: true });
  };

  // The question before runs that were never saved are lost, with its answers in the program's
  // order (save, discard, cancel); the program waits until one is chosen. Escape cancels.
  P.ask = (text, answers, answered) => {
    const box = $("question");
    $("question-text").textContent = text;
    const buttons = answers.map((answer, i) => {
      const b = $("question-" + i);
      b.textContent = answer;
      return b;
    });
    const done = (i) => {
      box.style.display = "none";
      box.onkeydown = null;
      for (const b of buttons) b.onclick = null;
      answered(i);
    };
    buttons.forEach((b, i) => (b.onclick = () => done(i)));
    box.onkeydown = (e) => {
      e.stopPropagation();
      if (e.key === "Escape") done(buttons.length - 1);
    };
    box.style.display = "";
    buttons[0].focus({ preventScroll: true });
  };

  // A page cannot close its tab: "ENDE" ends the simulation and says so.
  P.ended = () => {
    closed = true;
    P.queue.length = 0;
    if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
    const notice = $("ended").firstElementChild;
    notice.textContent = tr(qsTranslate("page", "Die Simulation ist beendet. Zum Neustart die Seite neu laden."));
    $("ended").style.display = "";
  };

  let fullScreenWanted = false;
  P.fullScreen = (on) => {
    fullScreenWanted = !!on;
    const root = document.documentElement;
    if (on && !document.fullscreenElement && root.requestFullscreen) root.requestFullscreen().catch(() => {});
    if (!on && document.fullscreenElement) document.exitFullscreen().catch(() => {});
  };

  // ---- saving -------------------------------------------------------------------------------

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
  const canvas = (width, height) => {
    const c = document.createElement("canvas");
    c.width = width;
    c.height = height;
    return c;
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
  // The program's texts in the page's language (web/language.js), with %1, %2 filled in.
  const tr = (text, ...args) => {
    const translated = typeof VeltranoLanguage === "object" ? VeltranoLanguage.tr(text) : text;
    return translated.replace(/%([1-9])/g, (m, n) => (n <= args.length ? args[n - 1] : m));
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

  // ---- layout ---------------------------------------------------------------------------------

  // The whole layout scaled by one factor to the browser's window, centred, as full screen shows
  // it on the desktop.
  P.scale = 1;
  const fit = () => {
    const w = window.innerWidth, h = window.innerHeight;
    const f = Math.min(w / kLayoutWidth, h / kLayoutHeight);
    P.scale = f;
    // Enlarged, every pixel of the pictures is a sharp block; reduced, they are filtered so that
    // no row or column vanishes and a line one pixel wide stays a visible dark line.
    $("form").classList.toggle("reduced", f < 1);
    const x = (w - kLayoutWidth * f) / 2, y = (h - kLayoutHeight * f) / 2;
    $("form").style.transform = "translate(" + x + "px," + y + "px) scale(" + f + ")";
  };

  // A word-wrapping label breaks its text at blanks where the desktop's layout face breaks it
  // (about a tenth wider than the page's face, controller/front_end.h), so both show the same
  // lines.
  const kLayoutFaceWidth = Shared.layoutFaceWidth;
  const wrapLabels = () => {
    const ctx = canvas(1, 1).getContext("2d");
    for (const el of document.querySelectorAll(".label.wrap")) {
      ctx.font = getComputedStyle(el).font;
      const width = parseFloat(el.dataset.width);
      const fits = (s) => ctx.measureText(s).width * kLayoutFaceWidth <= width;
      const text = el.dataset.text;
      const lines = [];
      let line = "";
      const words = text.match(/ *[^ ]+/g) || [];
      for (const chunk of words) {
        const word = chunk.trimStart();
        if (line === "" && lines.length === 0) line = chunk;
        else if (fits(line + chunk)) line += chunk;
        else {
          lines.push(line);
          line = word;
        }
      }
      lines.push(line);
      el.textContent = lines.join("\n");
    }
  };

  // ---- the controls' events --------------------------------------------------------------------

  const viewPixel = (box, e) => {
    const r = box.getBoundingClientRect();
    // The view's pixel whose square holds the point: floor, never rounded up to a neighbour.
    return [Math.floor(((e.clientX - r.left) * box.width) / r.width), Math.floor(((e.clientY - r.top) * box.height) / r.height)];
  };

  const wire = () => {
    // The second click of a double click lands on whatever lies under the pointer once the first
    // has been handled. Where the first closed a panel (the tip's "X" lies over ENDE), that is a
    // control nobody aimed at: a click that goes on a double click counts only on the control
    // that took the first.
    let firstClicked = null;
    const aimed = (e, control) => {
      if (e.detail >= 2) return firstClicked === control;
      firstClicked = control;
      return true;
    };
    for (const b of document.querySelectorAll("#form button"))
      b.addEventListener("click", (e) => {
        if (aimed(e, b)) P.push([Ev.click, b.id]);
      });
    for (const input of document.querySelectorAll("#form input[type=checkbox], #form input[type=radio]")) {
      const name = input.id.replace(/-input$/, "");
      // The state changes when the program takes the event, as a click changes it in the window.
      input.addEventListener("click", (e) => {
        e.preventDefault();
        if (aimed(e, input)) P.push([input.type === "checkbox" ? Ev.toggle : Ev.select, name]);
      });
    }
    for (const bar of document.querySelectorAll("#form input[type=range]")) bar.addEventListener("input", () => P.push([Ev.scroll, bar.id, +bar.value]));

    const view = $("PaintBox3");
    let pointer = null;
    const onMarker = (e) => {
      const m = $("Shape1");
      if (m.style.display === "none" || getComputedStyle(m).display === "none") return false;
      const [x, y] = viewPixel(view, e);
      const [mx, my, mw, mh] = P.bounds("Shape1");
      const left = mx - view.offsetLeft, top = my - view.offsetTop;
      return x >= left && y >= top && x < left + mw && y < top + mh;
    };
    view.addEventListener("pointerdown", (e) => {
      e.preventDefault(); // the keyboard focus stays where it is, as on the desktop
      if (pointer !== null || onMarker(e)) return; // the planet keeps a press inside its square
      pointer = e.pointerId;
      view.setPointerCapture(e.pointerId);
      P.push([Ev.mouseDown, ...viewPixel(view, e)]);
    });
    view.addEventListener("pointermove", (e) => {
      if (e.pointerId === pointer) P.push([Ev.mouseMove, ...viewPixel(view, e)]);
    });
    const release = (e) => {
      if (e.pointerId !== pointer) return;
      pointer = null;
      P.push([Ev.mouseUp, ...viewPixel(view, e)]);
    };
    view.addEventListener("pointerup", release);
    view.addEventListener("pointercancel", release);
    view.addEventListener("mousedown", (e) => e.preventDefault());
    view.addEventListener("contextmenu", (e) => e.preventDefault());
    $("Shape1").addEventListener("pointerdown", (e) => e.preventDefault()); // the planet keeps the press

    // The curve panel's menu: a right click, or a finger held still for P.holdTime.
    const menu = $("menu");
    Shared.curveMenu.forEach((text, entry) => {
      const item = document.createElement("div");
      item.setAttribute("role", "menuitem");
      item.tabIndex = 0;
      item.dataset.save = entry;
      item.textContent = text;
      menu.appendChild(item);
    });
    const curve = $("PaintBox2");
    const openMenu = (x, y) => {
      menu.style.left = x + "px";
      menu.style.top = y + "px";
      menu.style.display = "";
      menu.querySelector("div").focus({ preventScroll: true });
    };
    curve.addEventListener("contextmenu", (e) => {
      e.preventDefault();
      openMenu(e.clientX, e.clientY);
    });
    let hold = null;
    curve.addEventListener("pointerdown", (e) => {
      if (e.pointerType === "mouse") return;
      const held = { id: e.pointerId, x: e.clientX, y: e.clientY };
      hold = held;
      P.later(P.holdTime, () => {
        if (hold !== held) return;
        hold = null;
        openMenu(held.x, held.y);
      });
    });
    curve.addEventListener("pointermove", (e) => {
      if (hold && e.pointerId === hold.id && Math.hypot(e.clientX - hold.x, e.clientY - hold.y) > 10) hold = null;
    });
    const letGo = (e) => {
      if (hold && e.pointerId === hold.id) hold = null;
    };
    curve.addEventListener("pointerup", letGo);
    curve.addEventListener("pointercancel", letGo);
    for (const entry of menu.querySelectorAll("div")) {
      entry.addEventListener("click", () => {
        menu.style.display = "none";
        P.push([Ev.save, +entry.dataset.save]);
      });
    }
    document.addEventListener("pointerdown", (e) => {
      if (!menu.contains(e.target)) menu.style.display = "none";
    });
    $("message-ok").addEventListener("click", () => {
      $("message").style.display = "none";
    });

    // A field that takes a typed value keeps its keys: Enter applies, Escape leaves it.
    for (const field of document.querySelectorAll("#form input.edit:not([readonly])")) {
      field.addEventListener("keydown", (e) => {
        e.stopPropagation();
        if (e.key === "Enter") P.push([Ev.fieldEnter, field.id]);
        else if (e.key === "Escape") {
          e.preventDefault();
          P.push([Ev.fieldEscape, field.id]);
        }
      });
    }
    document.addEventListener("keydown", (e) => {
      if (menu.style.display !== "none" && e.key === "Escape") {
        menu.style.display = "none";
        return;
      }
      if ($("message").style.display !== "none") return;
      if ((e.ctrlKey || e.metaKey) && !e.altKey && (e.key === "s" || e.key === "S")) {
        e.preventDefault();
        P.push([Ev.save, Shared.saveCurvePicture]);
        return;
      }
      if (e.ctrlKey || e.metaKey || e.altKey) return;
      const keys = { p: Key.P, P: Key.P, s: Key.S, S: Key.S, a: Key.A, A: Key.A, "+": Key.Plus, "-": Key.Minus, "−": Key.Minus, F11: Key.F11, Escape: Key.Escape };
      const key = keys[e.key];
      if (key === undefined) return;
      if (key === Key.F11) e.preventDefault();
      P.push([Ev.keyPress, key]);
    });
    // While the information page is shown the keyboard reaches only it.
    document.addEventListener("focusin", (e) => {
      const page = $("Panel3");
      if (page.style.display !== "none" && $("form").contains(e.target) && !page.contains(e.target))
        $("Button9").focus({ preventScroll: true });
    });
    // The browser leaves full screen on its own (Escape): the program hears it as Escape.
    document.addEventListener("fullscreenchange", () => {
      if (!document.fullscreenElement && fullScreenWanted) P.push([Ev.keyPress, Key.Escape]);
    });
    window.addEventListener("resize", fit);
    // A run goes on only where the class can see it: hidden (another tab, a minimised window)
    // it pauses as "Pause" pauses it, and on return the page says so; "Weiter" goes on.
    let pausedWhileHidden = false;
    document.addEventListener("visibilitychange", () => {
      if (document.hidden) {
        if (P.state.depth > 0 && $("Button6").style.display !== "none" && !closed) {
          P.push([Ev.click, "Button6"]);
          pausedWhileHidden = true;
        }
      } else if (pausedWhileHidden) {
        pausedWhileHidden = false;
        P.message(qsTranslate("page", "Der Lauf wurde angehalten, solange die Seite nicht zu sehen war. „Weiter“ setzt ihn fort."));
      }
    });
  };

  // Served over http the page can be installed as an app and kept for use without a network;
  // opened from the disc it is the one file and needs neither.
  const installable = () => {
    if (!/^https?:$/.test(location.protocol) || !("serviceWorker" in navigator)) return;
    const link = document.createElement("link");
    link.rel = "manifest";
    link.href = "manifest.webmanifest";
    document.head.appendChild(link);
    navigator.serviceWorker.register("sw.js").catch(() => {}); // without it the page works as before
  };

  P.wrapLabels = wrapLabels; // again, when a label's text changes with the language
  P.start = () => {
    installable();
    // When the first frame is made (for the benchmark's figures).
    requestAnimationFrame(() => (P.state.firstFrameAt = performance.now()));
    fit();
    wrapLabels();
    wire();
  };
  return P;
})();

// The program's module, started once the page has shown its first frame: the WebAssembly is in the
// page itself, so the page works from the disc.
var Module = {
  print: (s) => console.log(s),
  printErr: (s) => console.error(s),
};
VeltranoPage.start();
requestAnimationFrame(() =>
  setTimeout(() => {
    const text = atob(document.getElementById("wasm").textContent.trim());
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i);
    Module.wasmBinary = bytes;
    const program = document.createElement("script");
    program.textContent = document.getElementById("program").textContent;
    document.body.appendChild(program);
  }, 0)
);
