// Start-up: the page arrives showing the start screen, in the face it carries; the engine is fetched
// after it and attaches to the window as it is. The other faces are loaded then, before any press
// can show their text. An engine that cannot be had leaves a message that says what to try.
'use strict';

// The engine's glue (motor.js) and this script are both asynchronous, at the end of the page, so
// that nothing holds the page's loading: Firefox loads the face that the page carries only once
// its deferred scripts have run. They may come in either order; the glue has come or failed by the
// time the page has loaded, at the latest.
function esperarGlue() {
  return new Promise((resolver) => {
    if (typeof CrearMotor === 'function' || document.readyState === 'complete') return resolver();
    const guion = document.querySelector('script[src="motor.js"]');
    if (guion) guion.addEventListener('load', resolver, { once: true });
    addEventListener('load', resolver, { once: true });
  });
}

// Every face the style sheet names, so that text shown later is not held back waiting for its face.
function cargarFuentes() {
  document.fonts.forEach((cara) => cara.load().catch(() => null));
}

// The engine's module, compiled as it arrives. Anything but WebAssembly as the host serves it
// (missing, another type, blocked by the browser) is not the engine: no second try.
function cargarMotor(ventana) {
  return new Promise((resolver, rechazar) => {
    if (typeof CrearMotor !== 'function') throw new Error('motor.js no está');
    if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiateStreaming !== 'function') {
      throw new Error('el navegador no ejecuta WebAssembly');
    }
    CrearMotor({
      ventana,
      // The module's own messages would say the same at length.
      printErr() {},
      instantiateWasm(importaciones, recibir) {
        WebAssembly.instantiateStreaming(fetch('motor.wasm'), importaciones)
          .then((r) => recibir(r.instance))
          .catch(rechazar);
        return {};
      },
    }).then(resolver, rechazar);
  });
}

// Keeps the site's files for playing offline, where the browser allows it; nothing changes where
// it does not.
function guardarSitio() {
  try {
    if (navigator.serviceWorker) navigator.serviceWorker.register('trabajador.js').catch(() => {});
  } catch (e) {
    // Not allowed here.
  }
}

// The engine, attached to the window once it is in; where it cannot be had, the message, told
// whether the page was opened from the disk (where most browsers refuse to fetch it: the message
// then says how to serve the page instead).
function arrancar(ventana, alArrancar, sinMotor) {
  cargarFuentes();
  esperarGlue()
    .then(() => cargarMotor(ventana))
    .then(
      (motor) => {
        alArrancar(motor);
        guardarSitio();
      },
      (motivo) => {
        console.error('No se ha podido cargar el motor del test: ' + ((motivo && motivo.message) || motivo));
        sinMotor(location.protocol === 'file:');
      }
    );
}
