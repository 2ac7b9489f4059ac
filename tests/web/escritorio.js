// A desktop of the test's own for a browser with a screen reader: Xvfb on a free display, openbox,
// a session bus (through which the accessibility bus starts), a fresh home and runtime folder, and
// Debian's screen reader Orca started for this desktop alone (testkit/orca/lanzar_orca.py: beside
// any other Orca of the machine, never replacing one). Orca has no speech server here and writes
// every utterance to its debug file, which is what `dicho` reads. Keys come from outside, as a
// player's do: xdotool on this X server. Everything is ended by its process id.
'use strict';

const { spawn, execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

const CARPETA_ORCA = path.join(__dirname, '..', '..', 'testkit', 'orca');

const esperarMs = (ms) => new Promise((r) => setTimeout(r, ms));

// Repeats `condicion` until it holds or `ms` have passed; returns its last value.
async function hasta(condicion, ms, cada = 100) {
  const fin = Date.now() + ms;
  for (;;) {
    const valor = await condicion();
    if (valor || Date.now() > fin) return valor;
    await esperarMs(cada);
  }
}

// The first line that a process writes on the given stream.
function primeraLinea(flujo, ms, que) {
  return new Promise((resolver, rechazar) => {
    let texto = '';
    const plazo = setTimeout(() => rechazar(new Error(`${que} no dice nada`)), ms);
    flujo.on('data', (d) => {
      texto += d;
      const fin = texto.indexOf('\n');
      if (fin < 0) return;
      clearTimeout(plazo);
      resolver(texto.slice(0, fin).trim());
    });
  });
}

// Every utterance that Orca has said, in order, read as the file grows: lanzar_orca.py writes them
// there, a line each.
function lectorDeDicho(registro) {
  const dicho = [];
  let leidos = 0;
  return () => {
    if (!fs.existsSync(registro)) return dicho;
    const tamano = fs.statSync(registro).size;
    if (tamano > leidos) {
      const trozo = Buffer.alloc(tamano - leidos);
      const fd = fs.openSync(registro, 'r');
      fs.readSync(fd, trozo, 0, trozo.length, leidos);
      fs.closeSync(fd);
      // Whole lines only: the rest of a line still being written is read next time.
      const fin = trozo.lastIndexOf(0x0a) + 1;
      leidos += fin;
      if (fin > 0) dicho.push(...trozo.subarray(0, fin - 1).toString('utf8').split('\n'));
    }
    return dicho;
  };
}

async function iniciarEscritorio() {
  const raiz = fs.mkdtempSync(path.join(os.tmpdir(), 'zumba-lector-'));
  const casa = path.join(raiz, 'casa');
  const ejecucion = path.join(raiz, 'ejecucion');
  fs.mkdirSync(casa);
  fs.mkdirSync(ejecucion, { mode: 0o700 });
  fs.mkdirSync(path.join(raiz, 'orca'));
  const procesos = [];
  const lanzar = (programa, argumentos, opciones) => {
    const p = spawn(programa, argumentos, { detached: false, ...opciones });
    procesos.push(p);
    return p;
  };

  const entorno = {
    PATH: '/usr/bin:/bin',
    HOME: casa,
    XDG_RUNTIME_DIR: ejecucion,
    LANG: 'C.UTF-8',
    LC_ALL: 'C.UTF-8',
  };

  const servidor = lanzar('Xvfb', ['-displayfd', '3', '-screen', '0', '1280x1024x24', '-nolisten', 'tcp'], {
    env: entorno,
    stdio: ['ignore', 'ignore', 'ignore', 'pipe'],
  });
  entorno.DISPLAY = ':' + (await primeraLinea(servidor.stdio[3], 20000, 'Xvfb'));
  const bus = lanzar('dbus-daemon', ['--session', '--nofork', '--nopidfile', '--print-address=1'], {
    env: entorno,
    stdio: ['ignore', 'pipe', 'ignore'],
  });
  entorno.DBUS_SESSION_BUS_ADDRESS = await primeraLinea(bus.stdout, 10000, 'dbus-daemon');
  lanzar('openbox', [], { env: entorno, stdio: 'ignore' });

  // Orca with settings of its own (an empty folder, kept in memory); what it says written a line
  // an utterance (orca/lanzar_orca.py), so that it can be read as it goes.
  const registro = path.join(raiz, 'orca.log');
  const orca = lanzar('python3', [path.join(CARPETA_ORCA, 'lanzar_orca.py'), path.join(raiz, 'orca'), registro], {
    // Python's compiled cache goes where the test says (the build folder), never beside the sources.
    env: { ...entorno, GSETTINGS_BACKEND: 'memory', PYTHONPATH: CARPETA_ORCA, PYTHONPYCACHEPREFIX: process.env.PYTHONPYCACHEPREFIX },
    stdio: ['ignore', 'ignore', 'pipe'],
  });
  let errorOrca = '';
  orca.stderr.on('data', (d) => (errorOrca = (errorOrca + d).slice(-2000)));
  const leer = lectorDeDicho(registro);
  const escritorio = {
    entorno,
    raiz,
    registro,
    // Everything Orca has said so far (a copy).
    dicho: () => leer().slice(),
    // Waits until Orca has said something that contains `texto`.
    oido: (texto, ms = 20000) => hasta(() => leer().some((d) => d.includes(texto)), ms),
    // Real key presses on this X server, to the window that has the focus, a few milliseconds apart.
    teclas(...teclas) {
      execFileSync('xdotool', ['key', '--delay', '40', ...teclas], { env: entorno });
    },
    // Ends everything it started; with ZUMBA_CAPTURAS=<folder> set, Orca's debug file is kept
    // there as <nombre>.log.
    async cerrar(nombre = 'orca') {
      if (process.env.ZUMBA_CAPTURAS && fs.existsSync(registro)) {
        fs.copyFileSync(registro, path.join(process.env.ZUMBA_CAPTURAS, `${nombre}.log`));
      }
      for (const p of procesos.reverse()) {
        if (p.exitCode === null && p.signalCode === null) {
          p.kill('SIGTERM');
          const fin = new Promise((r) => p.once('exit', r));
          if (!(await Promise.race([fin.then(() => true), esperarMs(5000)]))) p.kill('SIGKILL');
        }
      }
      fs.rmSync(raiz, { recursive: true, force: true });
    },
  };
  if (!(await escritorio.oido('Screen reader on', 60000))) {
    await escritorio.cerrar();
    throw new Error('Orca no se puso en marcha: ' + errorOrca);
  }
  return escritorio;
}

module.exports = { iniciarEscritorio, hasta };
