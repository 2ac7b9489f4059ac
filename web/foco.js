// The desktop's rules for the keyboard focus, which a page does not keep by itself: a click on
// anything in a window that is not a control leaves the focus where it was, or gives it back to
// the control that last had it; a modal dialog keeps it on its own controls; Tab and Shift+Tab go
// round the controls of the window that takes input; a control that takes the focus comes into
// view.
'use strict';

// What takes the focus when clicked. The close boxes do not: on the desktop they are part of the
// title bar.
const CONTROLES = 'button:not(.cerrar),input,label.opcion,a';

// The window that takes input: the open modal dialog on top, or else the main window.
function ventanaActiva(principal) {
  const abiertos = document.querySelectorAll('dialog[open]');
  if (abiertos.length) return abiertos[abiertos.length - 1];
  return principal.isConnected ? principal : null;
}

// The controls of a window that the browser's Tab can reach, in the page's order.
function enfocables(ventana) {
  return Array.from(ventana.querySelectorAll('button,input,a')).filter(
    (e) => e.tabIndex >= 0 && e.checkVisibility()
  );
}

// The resizing grip of a sizable window's corner, which a click must reach.
function enElAsa({ target, clientX, clientY }) {
  if (!target.matches('.cliente') || getComputedStyle(target).resize === 'none') return false;
  const caja = target.getBoundingClientRect();
  return clientX >= caja.right - 16 && clientY >= caja.bottom - 16;
}

function guardarFoco(principal, boton) {
  const enDialogo = () => document.querySelector('dialog[open]') !== null;
  // The control of each window that last had the focus, which a click on the window gives it back.
  const ultimo = new WeakMap();
  // Gives the focus back to the window's control that last had it (or to its first one), unless
  // the focus is in the window already.
  const devolver = (ventana) => {
    // The window itself is no control (WebKit's Shift+Tab may land on a dialog).
    const activo = document.activeElement;
    if (activo !== ventana && ventana.contains(activo)) return;
    const lista = enfocables(ventana);
    const control = lista.includes(ultimo.get(ventana)) ? ultimo.get(ventana) : lista[0];
    if (control) control.focus({ preventScroll: true });
  };

  // While a dialog is open the focus stays on its controls, wherever else it tries to go.
  const devolverAlDialogo = () => enDialogo() && devolver(ventanaActiva(principal));
  // The control that the page's load focused, before this script came (the head's script,
  // espera.js, which has aLaVista, brought it into view until now); a reload does not then scroll
  // the page back to where it was.
  history.scrollRestoration = 'manual';
  aLaVista(document.activeElement);
  // While a mouse button is down the page does not move under the pointer (the press would land
  // elsewhere, and Firefox drops a scroll made then): the control it focused comes into view once
  // the button is released.
  let pulsando = false;
  document.addEventListener('focusin', ({ target }) => {
    const ventana = target.closest('.ventana');
    if (ventana && target.matches(CONTROLES)) ultimo.set(ventana, target);
    if (!pulsando) aLaVista(target);
    devolverAlDialogo();
  });
  document.addEventListener('mouseup', () => {
    pulsando = false;
    setTimeout(() => document.activeElement !== document.body && aLaVista(document.activeElement));
  });
  document.addEventListener('keydown', () => (pulsando = false), true);

  document.addEventListener(
    'mousedown',
    (evento) => {
      pulsando = true;
      const objetivo = evento.target;
      const activa = ventanaActiva(principal);
      // The desktop around the windows is the player's own, unless a dialog holds the input: a
      // click there leaves the window inactive.
      if (!enDialogo() && !objetivo.closest('.ventana')) return;
      if (enElAsa(evento)) {
        // The grip's drag goes on as the browser does it; the focus stays where it was.
        const antes = document.activeElement;
        if (antes) setTimeout(() => antes.focus({ preventScroll: true }));
        return;
      }
      // The focus moves only as the page says (the click itself still comes): a click on a
      // control gives it the focus, in every engine; any other click in the window leaves it where
      // it is, or gives it back to the control that last had it.
      evento.preventDefault();
      const control = objetivo.closest(CONTROLES);
      const enfocable = control && activa && activa.contains(control) && (control.querySelector('input') || control);
      if (enfocable) enfocable.focus({ preventScroll: true });
      else devolver(activa);
    },
    true
  );

  // Behind an open dialog nothing takes a click: the dialog is shown over the main window, not
  // as the browser's modal one (principal.js).
  document.addEventListener(
    'click',
    (evento) => {
      const activa = ventanaActiva(principal);
      if (!enDialogo() || !activa || activa.contains(evento.target)) return;
      evento.preventDefault();
      evento.stopImmediatePropagation();
    },
    true
  );

  // Tab and Shift+Tab are the browser's within the window (a group of radio buttons sharing a
  // name is one stop, at its selected one); at the window's ends the focus is put just outside
  // the other end, on an empty mark of the window's own, and the browser's Tab goes on from there.
  for (const ventana of document.querySelectorAll('.ventana')) {
    const [inicio, fin] = [0, 0].map(() => Object.assign(document.createElement('span'), { tabIndex: -1 }));
    ventana.prepend(inicio);
    ventana.append(fin);
  }
  document.addEventListener(
    'keydown',
    (evento) => {
      if (evento.key !== 'Tab' || evento.altKey || evento.ctrlKey || evento.metaKey) return;
      const activa = ventanaActiva(principal);
      if (!activa) return;
      const lista = enfocables(activa);
      const actual = document.activeElement;
      const en = lista.indexOf(actual);
      // Anything past the focused control on the way Tab goes, but its own group's buttons.
      const resto = en < 0 ? [] : evento.shiftKey ? lista.slice(0, en) : lista.slice(en + 1);
      if (resto.some((e) => e.type !== 'radio' || e.name !== actual.name || actual.type !== 'radio')) return;
      if (!lista.length) return evento.preventDefault();
      (evento.shiftKey ? activa.lastChild : activa.firstChild).focus({ preventScroll: true });
    },
    true
  );

  document.addEventListener('focusout', () => setTimeout(devolverAlDialogo));

  // After a dialog closes, by any means, the main window's button has the focus again.
  for (const dialogo of document.querySelectorAll('dialog')) {
    dialogo.addEventListener('close', () => {
      if (!enDialogo() && boton.isConnected) boton.focus();
    });
  }
}
