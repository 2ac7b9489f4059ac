// Debian's WebKitGTK for the web edition's tests: WebKitWebDriver (webkit2gtk-driver) starts the
// MiniBrowser that the library ships, in automation mode, on an X server of the test's own (the
// GTK port has no headless mode), and selenium-webdriver drives it behind the small page that
// motores.js promises (goto, keyboard.press, mouse.click, evaluate, waitForFunction, screenshot,
// setViewportSize). Each page is a session of its own, so a browser with nothing kept. The driver
// gives no console: the rows read what the page shows instead.
'use strict';

const { spawn } = require('node:child_process');
const fs = require('node:fs');
const net = require('node:net');
const os = require('node:os');
const path = require('node:path');
const { Builder, Key, Origin } = require('selenium-webdriver');

const MINIBROWSER = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';

let mundo = null;

function puertoLibre() {
  return new Promise((resolver, rechazar) => {
    const s = net.createServer().listen(0, '127.0.0.1', () => {
      const { port } = s.address();
      s.close(() => resolver(port));
    });
    s.on('error', rechazar);
  });
}

// Xvfb on a display number that it picks itself, and the driver on a free port.
async function arrancarMundo() {
  const casa = fs.mkdtempSync(path.join(os.tmpdir(), 'webkit-'));
  const xvfb = spawn('Xvfb', ['-displayfd', '1', '-screen', '0', '1280x1024x24', '-nolisten', 'tcp'], {
    stdio: ['ignore', 'pipe', 'ignore'],
  });
  const pantalla = await new Promise((resolver, rechazar) => {
    let leido = '';
    xvfb.stdout.on('data', (d) => {
      leido += d;
      if (leido.includes('\n')) resolver(`:${leido.trim()}`);
    });
    xvfb.on('exit', () => rechazar(new Error('Xvfb no arranca')));
  });
  const puerto = await puertoLibre();
  const entorno = {
    PATH: '/usr/bin:/bin',
    HOME: casa,
    XDG_RUNTIME_DIR: casa,
    LANG: 'C.UTF-8',
    DISPLAY: pantalla,
    GDK_BACKEND: 'x11',
    NO_AT_BRIDGE: '1',
    // Software drawing, the same on every machine.
    LIBGL_ALWAYS_SOFTWARE: '1',
  };
  const driver = spawn('WebKitWebDriver', [`--port=${puerto}`], { env: entorno, stdio: 'ignore' });
  // Ready once it takes connections.
  for (let i = 0; ; i++) {
    const listo = await new Promise((r) => {
      const c = net.connect(puerto, '127.0.0.1', () => {
        c.end();
        r(true);
      });
      c.on('error', () => r(false));
    });
    if (listo) break;
    if (i > 100) throw new Error('WebKitWebDriver no arranca');
    await new Promise((r) => setTimeout(r, 50));
  }
  return { xvfb, driver, casa, url: `http://127.0.0.1:${puerto}` };
}

// Playwright's key names as WebDriver's.
const TECLAS = {
  Tab: Key.TAB,
  Enter: Key.ENTER,
  Escape: Key.ESCAPE,
  Space: ' ',
  ArrowDown: Key.ARROW_DOWN,
  ArrowUp: Key.ARROW_UP,
  Shift: Key.SHIFT,
  Alt: Key.ALT,
  Control: Key.CONTROL,
};

// The page's function, run in the page with its argument; its promise, if it gives one, awaited.
// Its source is part of the script that the driver runs: the page's policy allows no eval.
const envoltura = (fuente) => `const [arg, hecho] = arguments;
Promise.resolve().then(() => (${fuente})(arg))
  .then((v) => hecho({ v: v === undefined ? null : v }), (e) => hecho({ e: String((e && e.stack) || e) }));`;

// A key or chord, pressed `veces` times, one press after the other.
function pulsar(d, combinacion, veces) {
  const partes = combinacion.split('+').map((t) => TECLAS[t] || (t.length === 1 ? t.toLowerCase() : t));
  const tecla = partes.pop();
  let a = d.actions();
  for (let i = 0; i < veces; i++) {
    for (const m of partes) a = a.keyDown(m);
    a = a.keyDown(tecla).keyUp(tecla);
    for (const m of [...partes].reverse()) a = a.keyUp(m);
  }
  return a.perform();
}

function pagina(d) {
  const evaluate = async (funcion, arg) => {
    const r = await d.executeAsyncScript(envoltura(funcion), arg === undefined ? null : arg);
    if (r.e) throw new Error(`en la página: ${r.e}`);
    return r.v;
  };
  return {
    goto: (url) => d.get(url),
    evaluate,
    async waitForFunction(funcion, arg, { timeout = 30000 } = {}) {
      const hasta = Date.now() + timeout;
      for (;;) {
        const v = await evaluate(funcion, arg);
        if (v) return v;
        if (Date.now() > hasta) throw new Error(`no llega a cumplirse: ${funcion}`);
        await new Promise((r) => setTimeout(r, 50));
      }
    },
    // The driver takes what was last drawn: the page's latest changes drawn first.
    async screenshot() {
      await evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
      return Buffer.from(await d.takeScreenshot(), 'base64');
    },
    // The window's size less what the browser draws round the page.
    async setViewportSize({ width, height }) {
      for (let i = 0; i < 3; i++) {
        const [ancho, alto] = await evaluate(() => [innerWidth, innerHeight]);
        if (ancho === width && alto === height) return;
        const r = await d.manage().window().getRect();
        await d.manage().window().setRect({ width: r.width + width - ancho, height: r.height + height - alto });
      }
    },
    keyboard: {
      press: (combinacion) => pulsar(d, combinacion, 1),
      // The same key pressed over and over, in one request to the driver instead of one a press.
      pressVeces: (combinacion, veces) => pulsar(d, combinacion, veces),
    },
    mouse: {
      click: (x, y) =>
        d.actions().move({ x: Math.round(x), y: Math.round(y), origin: Origin.VIEWPORT }).press().release().perform(),
    },
  };
}

// The driver runs one session at a time: the page that a failed row left open goes first.
let abierta = null;

// A session, with the MiniBrowser started by the driver. On a busy machine WebKitWebDriver now and
// then never answers a new session; a driver that has not answered in time is replaced, with its
// display, and asked again.
async function nuevaSesion() {
  for (let intento = 1; ; intento++) {
    if (!mundo) mundo = arrancarMundo();
    const { url } = await mundo;
    const sesion = new Builder()
      .usingServer(url)
      .withCapabilities({
        browserName: 'MiniBrowser',
        'webkitgtk:browserOptions': { binary: MINIBROWSER, args: ['--automation'] },
      })
      .build();
    let plazo;
    const d = await Promise.race([sesion, new Promise((r) => (plazo = setTimeout(r, 30000, null)))]);
    clearTimeout(plazo);
    if (d) return d;
    sesion.catch(() => {});
    if (intento === 3) throw new Error('WebKitWebDriver no abre ninguna sesión');
    await pararMundo();
  }
}

// A page in a browser of its own. Returns what motores.js returns: { p, consola (none), cerrar }.
async function abrir(opciones = {}) {
  if (abierta) await abierta();
  const d = await nuevaSesion();
  const p = pagina(d);
  await d.get('about:blank');
  await p.setViewportSize(opciones.viewport || { width: 1024, height: 700 });
  const cerrar = async () => {
    if (abierta !== cerrar) return;
    abierta = null;
    await d.quit();
  };
  abierta = cerrar;
  return { p, consola: null, cerrar };
}

async function pararMundo() {
  const { xvfb, driver, casa } = await mundo;
  mundo = null;
  driver.kill();
  xvfb.kill();
  fs.rmSync(casa, { recursive: true, force: true });
}

async function cerrar() {
  if (!mundo) return;
  if (abierta) await abierta();
  await pararMundo();
}

module.exports = { abrir, cerrar, MINIBROWSER };
