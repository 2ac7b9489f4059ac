// Written into the page's head (allowed by its digest): the presses on the main window's button
// made while the engine is still on its way, counted from the first paint so that none is lost;
// the page's script plays them once the engine is ready, each once, in order. A click stands for
// every way of pressing a button (pointer, touch, Enter, Space, the page's access key); the access
// key is counted here only until the page's script, which handles it, has arrived. The control that
// the page's load focuses comes into view here too, until the page's script keeps the focus.
'use strict';
window.zumbaEspera = {
  pulsaciones: 0,
  // The page's script has come: the access key and the focus are its own.
  teclas: false,
  listo: false,
  // The access key that a key press names, as the buttons write theirs (aria-keyshortcuts:
  // "Alt+E"), or null: Alt and a letter, without other modifiers, not held down. The page's
  // script matches its buttons by this too.
  tecla(e) {
    if (!e.altKey || e.ctrlKey || e.metaKey || e.repeat) return null;
    return 'Alt+' + ((/^Key([A-Z])$/.exec(e.code) || [])[1] || e.key.toUpperCase());
  },
};
for (const tipo of ['click', 'keydown']) {
  addEventListener(tipo, (e) => {
    const espera = window.zumbaEspera;
    const boton = document.getElementById('Boton');
    if (espera.listo || !boton) return;
    if (tipo === 'click') {
      if (boton.contains(e.target)) espera.pulsaciones++;
      return;
    }
    const tecla = espera.tecla(e);
    if (tecla && !espera.teclas && !boton.hidden && boton.getAttribute('aria-keyshortcuts') === tecla) {
      e.preventDefault();
      espera.pulsaciones++;
    }
  }, true);
}

// Scrolls the page, and only the page, so that the element is whole on the screen where it fits:
// a window's own client area keeps its place. The page's script (foco.js) uses it too.
function aLaVista(elemento) {
  const r = elemento.getBoundingClientRect();
  const { clientWidth: ancho, clientHeight: alto } = document.documentElement;
  const falta = (desde, hasta, largo) => (desde < 0 ? desde : Math.max(0, Math.min(hasta - largo, desde)));
  scrollBy(falta(r.left, r.right, ancho), falta(r.top, r.bottom, alto));
}
// The browsers' autofocus leaves a control that is partly on a narrow screen where it is.
addEventListener('focusin', (e) => window.zumbaEspera.teclas || !e.target.autofocus || aLaVista(e.target));

// The engine's glue, then the page's script, once the start screen is drawn (its first frame, and
// the faces it draws with): run earlier, they held it back by some 30 ms in Chromium. In order, so
// that the glue is there when the page's script starts; each asked for in a task of its own, as
// asking for a script takes a while on a slow device. A page opened out of sight draws no frame
// until it is shown: there they come at once.
function cargarGuiones() {
  const poner = (archivo) => {
    const guion = document.createElement('script');
    guion.src = archivo;
    guion.async = false;
    document.head.append(guion);
  };
  setTimeout(() => {
    poner('motor.js');
    setTimeout(() => poner('principal.js'));
  });
}
if (document.visibilityState === 'hidden') cargarGuiones();
else requestAnimationFrame(() => setTimeout(() => document.fonts.ready.then(cargarGuiones)));
