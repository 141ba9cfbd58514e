// SPDX-License-Identifier: GPL-3.0-or-later
// Measures the web version in headless Chromium on this machine:
//   node --experimental-websocket tools/web/mesure.mjs <site>
// the time from the navigation to the first frame (five loads, the browser's
// caches emptied each time), and, on the Bi-Rotulée page at 1920 × 1080 and
// 3840 × 2160, the frames shown per second while a slider is dragged (a move every 4 ms
// at most, faster than frames come) for
// five seconds and the processor time Chromium's processes take meanwhile
// (all of them, in % of one core).
import { readFileSync, readdirSync } from 'node:fs';
import { Navigateur, servir } from './cdp.mjs';

const site = process.argv[2];
if (!site) {
  console.error('usage: mesure.mjs <site>');
  process.exit(2);
}
const TIC = 100;  // clock ticks a second, as /proc counts them

// The processor time (s) of a process and of all its descendants.
function temps(pid) {
  const enfants = new Map();
  for (const p of readdirSync('/proc').filter((d) => /^\d+$/.test(d))) {
    try {
      const champs = readFileSync(`/proc/${p}/stat`, 'utf8').split(') ')[1].split(' ');
      const parent = Number(champs[1]);
      if (!enfants.has(parent)) enfants.set(parent, []);
      enfants.get(parent).push({ pid: Number(p), t: (Number(champs[11]) + Number(champs[12])) / TIC });
    } catch { /* gone */ }
  }
  let total = 0;
  const pile = [pid];
  while (pile.length) {
    for (const e of enfants.get(pile.pop()) || []) {
      total += e.t;
      pile.push(e.pid);
    }
  }
  try {
    const s = readFileSync(`/proc/${pid}/stat`, 'utf8').split(') ')[1].split(' ');
    total += (Number(s[11]) + Number(s[12])) / TIC;
  } catch { /* gone */ }
  return total;
}

const serveur = await servir(site);
try {
  const nav = await Navigateur.ouvrir({ largeur: 1536, hauteur: 864 });
  const chargements = [];
  for (let i = 0; i < 5; ++i) {
    await nav.cmd('Network.enable');
    await nav.cmd('Network.setCacheDisabled', { cacheDisabled: true });
    await nav.cmd('Storage.clearDataForOrigin', { origin: serveur.url.replace(/\/$/, ''), storageTypes: 'all' });
    chargements.push(Math.round(await nav.charger(serveur.url)));
  }
  console.log(`première image (ms) : ${chargements.join(', ')}`);
  await nav.fermer();

  for (const [w, h] of [[1920, 1080], [3840, 2160]]) {
    const n = await Navigateur.ouvrir({ largeur: w, hauteur: h });
    await n.charger(serveur.url);
    await n.touches('Alt+3');
    await n.images(20);
    // The Effort 1 intensity slider's handle, in proportion to the page.
    const k = w / 1536, x0 = 800 * k, y = 418 * k, ampleur = 110 * k;
    await n.souris('mouseMoved', x0, y);
    await n.souris('mousePressed', x0, y);
    const images0 = await n.eval('window.poutrixImages');
    const cpu0 = temps(n.proc.pid);
    const debut = Date.now();
    let i = 0;
    while (Date.now() - debut < 5000) {
      const x = x0 + ampleur * Math.sin(i++ / 10);
      await n.cmd('Input.dispatchMouseEvent', { type: 'mouseMoved', x, y, button: 'left', buttons: 1 });
      await new Promise((r) => setTimeout(r, 4));
    }
    const duree = (Date.now() - debut) / 1000;
    const images = (await n.eval('window.poutrixImages')) - images0;
    const cpu = temps(n.proc.pid) - cpu0;
    await n.souris('mouseReleased', x0, y);
    console.log(`${w} × ${h} : ${(images / duree).toFixed(1)} images/s en glissant (${i} mouvements), ` +
                `processeur ${Math.round((100 * cpu) / duree)} % d'un cœur`);
    await n.fermer();
  }
} finally {
  serveur.arreter();
}
