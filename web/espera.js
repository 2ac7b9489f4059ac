// Written into the page's head (allowed by its digest): the presses on the main window's button
// made while the engine is still on its way, counted from the first paint so that none is lost;
// the page's script plays them once the engine is ready, each once, in order. A click stands for
// every way of pressing a button (pointer, touch, Enter, Space, the page's access key); the access
// key is counted here only until the page's script, which handles it, has arrived.
'use strict';
window.zumbaEspera = {
  pulsaciones: 0,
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
