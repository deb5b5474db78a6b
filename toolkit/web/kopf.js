// The page's first script, in its head, run before the body is read. It marks the page as one
// whose scripts run, so that the form the page holds shows and the word for a page whose
// scripts do not run stays hidden (seite.css): where they cannot run, a form that answers
// nothing would be worse than none. And it measures the smallest text the browser shows (a
// minimum font size, a setting for low vision), for the page's script to enlarge the form by
// (seite.js): here the page has nothing else to lay out yet.
"use strict";
{
  const seite = document.documentElement;
  seite.className = "skript";
  const probe = document.createElement("span");
  probe.style.cssText = "position: absolute; font-size: 1px; line-height: 1; visibility: hidden";
  probe.textContent = "x";
  seite.append(probe);
  seite.dataset.kleinsteSchrift = probe.getBoundingClientRect().height;
  probe.remove();
}
