// SPDX-License-Identifier: GPL-3.0-or-later
// The web version as a user reaches its pages, in headless Chromium:
//   node --experimental-websocket tools/web/captures.mjs <site> <W>x<H> <folder> <name>=<keys>…
// serves <site> on 127.0.0.1, opens it at W × H, and for each step presses
// its keys ("Alt+2", several separated by spaces, none for the first page)
// and writes <folder>/<name>.png; "<name>@<W>x<H>=<keys>" first gives the
// page that size (the browser window resized), "<name>@<W>x<H>*<R>" that
// size and R pixels to a point (the window moved to another screen). What the page downloads goes
// to <folder>/telechargements. Then it stops the server, opens the page
// again from what the browser kept (the service worker) and writes
// <folder>/hors-ligne.png, the first page as it then shows. Fails when
// Chromium would not install the page as an app.
// POUTRIX_LANGUE sets the browser's language (fr-FR by default), and
// POUTRIX_RAPPORT its device pixel ratio (1 by default; 2: a high-density
// screen, the pictures then twice as wide).
// Prints the load time to the first frame, first online then offline.
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { Navigateur, servir } from './cdp.mjs';

const [site, taille, dossier, ...etapes] = process.argv.slice(2);
const m = /^(\d+)x(\d+)$/.exec(taille || '');
if (!site || !m || !dossier || etapes.length === 0) {
  console.error('usage: captures.mjs <site> <W>x<H> <folder> <name>=<keys>…');
  process.exit(2);
}
mkdirSync(dossier, { recursive: true });
const serveur = await servir(site);
const nav = await Navigateur.ouvrir({ largeur: Number(m[1]), hauteur: Number(m[2]),
                                     rapport: Number(process.env.POUTRIX_RAPPORT || 1),
                                     langue: process.env.POUTRIX_LANGUE || 'fr-FR' });
try {
  const telechargements = join(dossier, 'telechargements');
  mkdirSync(telechargements, { recursive: true });
  await nav.cmd('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: telechargements });
  const enLigne = await nav.charger(serveur.url);
  for (const etape of etapes) {
    const [nomTaille, touches = ''] = etape.split('=');
    const [nom, autre] = nomTaille.split('@');
    const t = /^(\d+)x(\d+)(?:\*(\d+))?$/.exec(autre || '');
    if (t) await nav.taille(Number(t[1]), Number(t[2]), Number(t[3] || nav.rapport));
    for (const t of touches.split(' ').filter(Boolean)) {
      await nav.touches(t);
      await nav.images(2);
    }
    await nav.images(8);
    writeFileSync(join(dossier, `${nom}.png`), await nav.capture());
  }
  // Offline: the service worker holds the files once it controls the page.
  const debut = Date.now();
  while (!(await nav.eval('!!(navigator.serviceWorker && navigator.serviceWorker.controller)'))) {
    if (Date.now() - debut > 10000) throw new Error("le service worker ne prend pas la page en charge");
    await new Promise((r) => setTimeout(r, 50));
  }
  // Installable as an app: Chromium finds nothing missing (manifest, icons, worker).
  const { installabilityErrors: manques } = await nav.cmd('Page.getInstallabilityErrors');
  if (manques.length) throw new Error(`page non installable : ${JSON.stringify(manques)}`);
  serveur.arreter();
  await nav.taille(Number(m[1]), Number(m[2]), Number(process.env.POUTRIX_RAPPORT || 1));
  await new Promise((r) => setTimeout(r, 200));
  const horsLigne = await nav.charger(serveur.url);
  await nav.images(8);
  writeFileSync(join(dossier, 'hors-ligne.png'), await nav.capture());
  console.log(`première image : ${Math.round(enLigne)} ms en ligne, ${Math.round(horsLigne)} ms hors ligne`);
} finally {
  serveur.arreter();
  await nav.fermer();
}
