// Written into the page's head (allowed by its digest): the presses on the main window's button
// made while the engine is still on its way, counted from the first paint so that none is lost;
// the page's script plays them once the engine is ready, each once, in order. A click stands for
// every way of pressing a button (pointer, touch, Enter, Space, the page's access key); the access
// key is counted here only until the page's script, which handles it, has arrived.
'use strict';
window.zumbaEspera = { pulsaciones: 0, teclas: false, listo: false };
for (const tipo of ['click', 'keydown']) {
  addEventListener(tipo, (e) => {
    const espera = window.zumbaEspera;
    const boton = document.getElementById('Boton');
    if (espera.listo || !boton) return;
    if (tipo === 'click') {
      if (boton.contains(e.target)) espera.pulsaciones++;
      return;
    }
    const letra = (/^Key([A-Z])$/.exec(e.code) || [])[1] || e.key.toUpperCase();
    const tecla = e.altKey && !e.ctrlKey && !e.metaKey && !e.repeat && 'Alt+' + letra;
    if (!espera.teclas && !boton.hidden && boton.getAttribute('aria-keyshortcuts') === tecla) {
      e.preventDefault();
      espera.pulsaciones++;
    }
  }, true);
}
