// The page in the field's own accessibility audit, axe-core, in each engine: the start screen, a
// question and the rating, with no violation of WCAG 2.2 AA or of axe's best practices.
//
// Usage: auditoria.js SITIO   (ZUMBA_MOTORES: the engines, motores.js)
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');

const { motores, PLAZO_FILA, servirParaLasFilas } = require('./motores');
const { hastaElDialogo } = require('./jugador');

const [sitio] = process.argv.slice(2);
const filas = servirParaLasFilas(sitio);

const REGLAS = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa', 'best-practice'];

// axe run in the page, its source brought in with the call (the page's policy lets no script of
// another's in); returns each violation with the elements it names.
const auditar = new Function(
  'reglas',
  `${fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8')}
  return axe.run(document, { runOnly: { type: 'tag', values: reglas }, resultTypes: ['violations'] })
    .then((r) => r.violations.map((v) => v.id + ': ' + v.help + ' (' + v.nodes.map((n) => n.target.join(' ')).join(', ') + ')'));`
);

for (const motor of motores()) {
  test(`${motor}: axe-core, WCAG 2.2 AA y buenas prácticas: la pantalla inicial, una pregunta y la valoración, sin nada que señalar`, { timeout: PLAZO_FILA }, async (t) => {
    const v = await filas.abrir(t, motor);
    if (!v) return;
    try {
      assert.deepEqual(await v.p.evaluate(auditar, REGLAS), [], 'la pantalla inicial');
      await v.p.keyboard.press('Enter');
      assert.deepEqual(await v.p.evaluate(auditar, REGLAS), [], 'la primera pregunta');
      await hastaElDialogo(v.p, 1);
      assert.deepEqual(await v.p.evaluate(auditar, REGLAS), [], 'la valoración');
    } finally {
      await v.cerrar();
    }
  });
}
