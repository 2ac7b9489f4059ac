// A browser shown on a desktop of the test's own, as a blind player's test needs it (lector.js).
'use strict';

const fs = require('node:fs');
const path = require('node:path');

const { chromium } = require('playwright-core');
const puppeteer = require('puppeteer-core');

const { hasta } = require('./escritorio');
const { CHROMIUM, ARGUMENTOS } = require('../../testkit/web/chromium');
const { FIREFOX } = require('../../testkit/web/firefox');

const PLAZO = 15000;

// The browser shown full-screen on the page alone, with the focus in the page as a player finds it
// after following a link: Chromium as an app window, Firefox in kiosk mode. Returns
// { evaluate, cerrar }.
async function abrirNavegador(motor, escritorio, url) {
  if (motor === 'chromium') {
    // The page is Spanish: no offer to translate it.
    // A fresh profile for each row: the desktop outlives the browser.
    const perfil = fs.mkdtempSync(path.join(escritorio.raiz, 'perfil-'));
    fs.mkdirSync(path.join(perfil, 'Default'), { recursive: true });
    fs.writeFileSync(path.join(perfil, 'Default', 'Preferences'), JSON.stringify({ translate: { enabled: false } }));
    const contexto = await chromium.launchPersistentContext(perfil, {
      executablePath: CHROMIUM,
      headless: false,
      env: escritorio.entorno,
      viewport: null,
      args: [
        ...ARGUMENTOS,
        '--force-renderer-accessibility',
        `--app=${url}`,
      ],
    });
    const p = await hasta(() => contexto.pages().find((x) => x.url().startsWith(url)), PLAZO);
    return { evaluate: (f, a) => p.evaluate(f, a), cerrar: () => contexto.close() };
  }
  const navegador = await puppeteer.launch({
    browser: 'firefox',
    executablePath: FIREFOX,
    protocol: 'webDriverBiDi',
    headless: false,
    defaultViewport: null,
    // Firefox turns its accessibility on for a desktop that asks for it.
    env: { ...escritorio.entorno, GNOME_ACCESSIBILITY: '1' },
    extraPrefsFirefox: { 'app.update.enabled': false, 'browser.translations.enable': false },
    args: ['--kiosk', url],
  });
  const p = await hasta(async () => (await navegador.pages()).find((x) => x.url().startsWith(url)), PLAZO);
  return { evaluate: (f, a) => p.evaluate(f, a), cerrar: () => navegador.close() };
}

module.exports = { abrirNavegador };
