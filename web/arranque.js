// Start-up: the faces that the page names and the engine are fetched at once, and the window is
// first drawn once both are in, as on the desktop, where the load event runs before the window is
// shown. A face that cannot be had leaves its family's fallback; an engine that cannot be had
// leaves a message that says what to try.
'use strict';

// The faces, registered by the page itself: some engines read the style sheet's faces only after
// the first script has run, and would wait for none of them.
function cargarFuentes() {
  let caras = [];
  try {
    caras = JSON.parse(document.body.dataset.caras || '[]');
  } catch (e) {
    return Promise.resolve();
  }
  return Promise.all(
    caras.map(({ familia, peso, origen }) => {
      const cara = new FontFace(familia, origen, { weight: String(peso), style: 'normal', display: 'block' });
      document.fonts.add(cara);
      return cara.load().catch(() => null);
    })
  );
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

function arrancar(ventana, alArrancar, sinMotor) {
  let motor = null;
  const fuentes = cargarFuentes();
  const cargado = cargarMotor(ventana).then(
    (m) => (motor = m),
    (motivo) => {
      console.error('No se ha podido cargar el motor del test: ' + ((motivo && motivo.message) || motivo));
    }
  );
  Promise.all([cargado, fuentes]).then(() => {
    if (!motor) {
      sinMotor();
      return;
    }
    alArrancar(motor);
    guardarSitio();
  });
}
