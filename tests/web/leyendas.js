// The page's "&" rule for captions (web/rotulo.js), held to the table that every implementation
// of the rule is held to. Usage: node leyendas.js TABLA.tsv ROTULO.js
'use strict';
const fs = require('fs');
const { partirRotulo } = require(require('path').resolve(process.argv[3]));

let fallos = 0;
for (const linea of fs.readFileSync(process.argv[2], 'utf8').split('\n')) {
  if (!linea || linea.startsWith('#')) continue;
  const [leyenda, mostrada, tecla] = linea.split('\t');
  const { antes, tecla: clave, despues } = partirRotulo(leyenda);
  const obtenido = [antes + (clave ?? '') + despues, clave ?? ''];
  const bien = obtenido[0] === mostrada && obtenido[1] === tecla;
  console.log(`${bien ? 'ok' : 'MAL'} «${leyenda}»: ${JSON.stringify(obtenido)}`);
  if (!bien) fallos++;
}
process.exit(fallos ? 1 : 0);
