// Start-up: the page arrives showing the start screen, in the face it carries; the engine is fetched
// after it and attaches to the window as it is. The other faces are loaded then, before any press
// can show their text. An engine that cannot be had leaves a message that says what to try. The
// head's script (espera.js) puts in the engine's glue (motor.js) before this script, so the glue
// has run, or failed, by now.
'use strict';

// Every face, the start screen's and the others (their style turned on here), so that text shown
// later is not held back waiting for its face. Each in a task of its own: looking for the player's
// own copy of a face takes a while on some systems.
function cargarFuentes() {
  document.getElementById('Caras').media = 'all';
  document.fonts.forEach((cara) => setTimeout(() => cara.load().catch(() => null)));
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
  cargarMotor(ventana).then(
    (motor) => {
      alArrancar(motor);
      guardarSitio();
    },
    (motivo) => {
      console.error('No se ha podido cargar el motor del test: ' + ((motivo && motivo.message) || motivo));
      sinMotor(location.protocol === 'file:');
    }
  );
  setTimeout(cargarFuentes);
}
