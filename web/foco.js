// The desktop's rules for the keyboard focus, which a page does not keep by itself: a click on
// anything in a window that is not a control leaves the focus where it was; a modal dialog keeps
// it on its own controls; Tab and Shift+Tab go round the controls of the window that takes input.
'use strict';

// What takes the focus when clicked. The close boxes do not: on the desktop they are part of the
// title bar.
const CONTROLES = 'button:not(.cerrar), input, label.opcion, a';

// The window that takes input: the open modal dialog on top, or else the main window.
function ventanaActiva(principal) {
  const abiertos = document.querySelectorAll('dialog[open]');
  if (abiertos.length) return abiertos[abiertos.length - 1];
  return principal.isConnected ? principal : null;
}

// The controls of a window that Tab stops at, in its tab order: the design's, which the page's
// build lists on the window (data-orden-tab), or else the page's order. A group of options is one
// stop, at its selected option.
function paradasDeTab(ventana) {
  const listados = ventana.dataset.ordenTab
    ? ventana.dataset.ordenTab.split(' ').map((id) => document.getElementById(id))
    : Array.from(ventana.querySelectorAll('button:not(.cerrar), input'));
  const visibles = listados
    .map((e) => (e && e.matches('label') ? e.querySelector('input') : e))
    .filter((e) => e && e.tabIndex >= 0 && !e.disabled && e.checkVisibility());
  return visibles.filter((e) => {
    if (e.type !== 'radio') return true;
    const grupo = visibles.filter((o) => o.type === 'radio' && o.name === e.name);
    return e.checked || (!grupo.some((o) => o.checked) && e === grupo[0]);
  });
}

// The resizing grip of a sizable window's corner, which a click must reach.
function enElAsa(evento) {
  const cliente = evento.target;
  if (!cliente.classList || !cliente.classList.contains('cliente')) return false;
  if (getComputedStyle(cliente).resize === 'none') return false;
  const caja = cliente.getBoundingClientRect();
  return evento.clientX >= caja.right - 16 && evento.clientY >= caja.bottom - 16;
}

function guardarFoco(principal, boton) {
  const enDialogo = () => document.querySelector('dialog[open]') !== null;

  document.addEventListener(
    'mousedown',
    (evento) => {
      const objetivo = evento.target instanceof Element ? evento.target : null;
      const activa = ventanaActiva(principal);
      const control = objetivo && objetivo.closest(CONTROLES);
      // The desktop around the windows is the player's own, unless a dialog holds the input.
      if (!enDialogo() && !(objetivo && objetivo.closest('.ventana'))) return;
      if (objetivo && enElAsa(evento)) return;
      // The focus moves only as the page says (the click itself still comes): a click on a
      // control gives it the focus, in every engine, and any other click leaves it where it is.
      evento.preventDefault();
      if (control && activa && activa.contains(control)) {
        const enfocable = control.matches('label') ? control.querySelector('input') : control;
        if (enfocable) enfocable.focus({ preventScroll: true });
      }
    },
    true
  );

  // Behind an open dialog nothing takes a click: the dialog is shown over the main window, not
  // as the browser's modal one (principal.js).
  document.addEventListener(
    'click',
    (evento) => {
      const activa = ventanaActiva(principal);
      if (!enDialogo() || !activa || (evento.target instanceof Node && activa.contains(evento.target))) return;
      evento.preventDefault();
      evento.stopImmediatePropagation();
    },
    true
  );

  document.addEventListener(
    'keydown',
    (evento) => {
      if (evento.key !== 'Tab' || evento.altKey || evento.ctrlKey || evento.metaKey) return;
      const activa = ventanaActiva(principal);
      if (!activa) return;
      const paradas = paradasDeTab(activa);
      evento.preventDefault();
      if (!paradas.length) return;
      const actual = paradas.indexOf(document.activeElement);
      const paso = evento.shiftKey ? -1 : 1;
      const siguiente = actual < 0 ? (evento.shiftKey ? paradas.length - 1 : 0) : actual + paso;
      paradas[(siguiente + paradas.length) % paradas.length].focus();
    },
    true
  );

  // While a dialog is open the focus stays on its controls, wherever else it tries to go.
  const devolverAlDialogo = () => {
    const activa = ventanaActiva(principal);
    if (!enDialogo() || !activa) return;
    const paradas = paradasDeTab(activa);
    if (paradas.length && !paradas.includes(document.activeElement)) paradas[0].focus();
  };
  document.addEventListener('focusin', devolverAlDialogo);
  document.addEventListener('focusout', () => setTimeout(devolverAlDialogo));

  // After a dialog closes, by any means, the main window's button has the focus again.
  for (const dialogo of document.querySelectorAll('dialog')) {
    dialogo.addEventListener('close', () => {
      if (!enDialogo() && boton.isConnected) boton.focus();
    });
  }
}
