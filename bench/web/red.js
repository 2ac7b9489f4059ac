// The network between the browsers and the site's server, for the web benchmark: a relay on
// 127.0.0.1 that every byte goes through, either at once (the local network) or held back as a
// slow mobile link holds it, the same for every engine:
// - each round trip takes `ida` ms, and a new connection pays one more (its handshake) before its
//   first request leaves;
// - bytes go down at `bajada` and up at `subida` bits per second, one link shared by all of the
//   browser's connections;
// - each connection starts in TCP's slow start: its first round carries at most `ventana` bytes
//   (10 segments), and each round trip the window grows by what the last round carried, so it
//   doubles while the sender has enough to send. (Restarting slow start after an idle spell is
//   left out: the page's requests follow each other closely.)
'use strict';

const net = require('node:net');

const SEGMENTO = 1460;

// The shaped network of the benchmark: 150 ms per round trip, 1.6 Mbps down, 750 kbps up, an
// initial window of 10 segments.
const MOVIL = { ida: 150, bajada: 1.6e6, subida: 750e3, ventana: 10 * SEGMENTO };

// Bytes written to `socket` each at its own moment, in order.
function cola(socket) {
  const pendientes = [];
  let reloj = null;
  let alTerminar = null;
  const bombear = () => {
    reloj = null;
    const ahora = performance.now();
    while (pendientes.length && pendientes[0].en <= ahora + 0.5) socket.write(pendientes.shift().datos);
    if (pendientes.length) reloj = setTimeout(bombear, pendientes[0].en - ahora);
    else if (alTerminar) alTerminar();
  };
  return {
    poner(en, datos) {
      pendientes.push({ en, datos });
      if (!reloj) reloj = setTimeout(bombear, Math.max(0, en - performance.now()));
    },
    vacia: () => pendientes.length === 0,
    // Ends the socket once everything queued is written.
    terminar() {
      alTerminar = () => socket.end();
      if (!reloj) bombear();
    },
    parar() {
      clearTimeout(reloj);
      pendientes.length = 0;
    },
  };
}

// Starts a relay to `destino` ({ host, port }) shaped by `forma` (null: at once). Returns
// { origen, cortar, cerrar }: cortar waits (up to 5 s) until nothing is in flight, then closes
// every connection, as a host closes idle ones between two visits far apart.
function red(destino, forma = null) {
  const enlace = { bajada: 0, subida: 0 }; // when each direction of the link is next free
  const conexiones = new Set();
  const relevo = net.createServer((cliente) => {
    cliente.setNoDelay(true);
    const servidor = net.connect(destino);
    servidor.setNoDelay(true);
    const haciaServidor = cola(servidor);
    const haciaCliente = cola(cliente);
    const inicio = performance.now();
    // The client's first bytes leave once the handshake's round trip is over.
    const conectada = inicio + (forma ? forma.ida : 0);
    // Slow start: the current round's end (the first segment's acknowledgement) and its bytes.
    const envio = { ventana: forma ? forma.ventana : Infinity, finRonda: -Infinity, enRonda: 0 };
    const conexion = { cliente, servidor, enVuelo: () => !(haciaServidor.vacia() && haciaCliente.vacia()) };
    conexiones.add(conexion);

    cliente.on('data', (datos) => {
      if (!forma) return servidor.write(datos);
      const salida = Math.max(performance.now(), conectada, enlace.subida);
      enlace.subida = salida + (datos.length * 8000) / forma.subida;
      haciaServidor.poner(enlace.subida + forma.ida / 2, datos);
    });
    servidor.on('data', (datos) => {
      if (!forma) return cliente.write(datos);
      let t = performance.now();
      let resto = datos;
      while (resto.length) {
        if (t >= envio.finRonda) {
          // The last round is acknowledged: the window grows by what it carried.
          if (envio.finRonda > -Infinity) envio.ventana += envio.enRonda;
          envio.enRonda = 0;
          envio.finRonda = Infinity;
        }
        const cabe = envio.ventana - envio.enRonda;
        if (cabe <= 0) {
          t = envio.finRonda;
          continue;
        }
        // Segment by segment, so that the first bytes arrive before the rest of the round.
        const pieza = resto.subarray(0, Math.min(cabe, SEGMENTO));
        resto = resto.subarray(pieza.length);
        const salida = Math.max(t, enlace.bajada);
        if (envio.enRonda === 0) {
          // The round ends when its first segment's acknowledgement is back.
          envio.finRonda = salida + (pieza.length * 8000) / forma.bajada + forma.ida;
        }
        envio.enRonda += pieza.length;
        enlace.bajada = salida + (pieza.length * 8000) / forma.bajada;
        haciaCliente.poner(enlace.bajada + forma.ida / 2, pieza);
      }
    });
    const cerrar = () => {
      haciaServidor.parar();
      haciaCliente.parar();
      cliente.destroy();
      servidor.destroy();
      conexiones.delete(conexion);
    };
    // The server's side may end with bytes still on their way down: they arrive first.
    const servidorTermina = () => (forma ? haciaCliente.terminar() : cliente.end());
    cliente.on('end', () => (forma ? haciaServidor.terminar() : servidor.end()));
    servidor.on('end', servidorTermina);
    servidor.on('close', servidorTermina);
    cliente.on('close', cerrar);
    cliente.on('error', cerrar);
    servidor.on('error', cerrar);
  });
  return new Promise((resolver) => {
    relevo.listen(0, '127.0.0.1', () => {
      resolver({
        origen: `http://127.0.0.1:${relevo.address().port}`,
        async cortar() {
          const hasta = performance.now() + 5000;
          while ([...conexiones].some((c) => c.enVuelo()) && performance.now() < hasta) {
            await new Promise((r) => setTimeout(r, 20));
          }
          for (const c of conexiones) c.cliente.destroy();
        },
        cerrar() {
          for (const c of conexiones) c.cliente.destroy();
          return new Promise((r) => relevo.close(r));
        },
      });
    });
  });
}

module.exports = { red, MOVIL };
