// The controls' events, put into the program's queue (web/page.js): buttons, check boxes, radio
// buttons and scroll bars, the star view's pointer, the curve panel's menu, the keys, and what the
// page as a whole hears (focus, full screen, its size, whether it is seen).
(function (P) {
  const { $, qsTranslate, Ev, Key, Shared } = P.kit;
  const C = Shared.control; // each control's element under its role

  const viewPixel = (box, e) => {
    const r = box.getBoundingClientRect();
    // The view's pixel whose square holds the point: floor, never rounded up to a neighbour.
    return [Math.floor(((e.clientX - r.left) * box.width) / r.width), Math.floor(((e.clientY - r.top) * box.height) / r.height)];
  };

  const wireControls = () => {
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
  };

  // The star view: a press, a drag and the release, in the view's pixels.
  const wireView = () => {
    const view = $(C.Path);
    let pointer = null;
    const onMarker = (e) => {
      const m = $(C.Planet);
      if (m.style.display === "none" || getComputedStyle(m).display === "none") return false;
      const [x, y] = viewPixel(view, e);
      const [mx, my, mw, mh] = P.bounds(C.Planet);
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
    $(C.Planet).addEventListener("pointerdown", (e) => e.preventDefault()); // the planet keeps the press
  };

  const wireCurveMenu = () => {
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
    const curve = $(C.Curve);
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
    VeltranoCursor.wire(P.push); // the curve cursor (web/cursor.js)
  };

  const wireKeys = () => {
    const menu = $("menu");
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
  };

  const wirePage = () => {
    $("message-ok").addEventListener("click", () => {
      $("message").style.display = "none";
    });
    // Where the keyboard focus went is the program's to judge (the information page keeps it):
    // the control of its table that the element is or lies within, or none of them.
    document.addEventListener("focusin", (e) => {
      if (!$("form").contains(e.target)) return;
      let on = e.target;
      while (on && P.index[on.id] === undefined) on = on.parentElement;
      P.push([Ev.focusArrived, on ? on.id : -1]);
    });
    // The browser leaves full screen on its own (Escape): the program hears it as Escape.
    document.addEventListener("fullscreenchange", () => {
      if (!document.fullscreenElement && P.fullScreenWanted()) P.push([Ev.keyPress, Key.Escape]);
    });
    window.addEventListener("resize", P.fit);
    // A run goes on only where the class can see it: hidden (another tab, a minimised window)
    // it pauses as "Pause" pauses it, and on return the page says so; "Weiter" goes on.
    let pausedWhileHidden = false;
    document.addEventListener("visibilitychange", () => {
      if (document.hidden) {
        if (P.state.depth > 0 && $(C.Pause).style.display !== "none" && !P.isClosed()) {
          P.push([Ev.click, C.Pause]);
          pausedWhileHidden = true;
        }
      } else if (pausedWhileHidden) {
        pausedWhileHidden = false;
        P.message(qsTranslate("page", "Der Lauf wurde angehalten, solange die Seite nicht zu sehen war. „Weiter“ setzt ihn fort."));
      }
    });
  };

  P.wire = () => {
    wireControls();
    wireView();
    wireCurveMenu();
    wireKeys();
    wirePage();
  };
})(VeltranoPage);
