// The JavaScript side of the picture and the link: composed from what the
// page shows, handed to the clipboard or a download. It decides nothing.
#include "web/Clipboard.h"

#include <emscripten/emscripten.h>

// Every element at its box on the page, in the order the page paints
// them, which for these absolutely placed boxes is the document's: its
// background (a disc where its corners are rounded to one), a canvas's
// pixels, then its children, clipped where it clips them. Text is drawn a
// word at a time, each where the page put it; a word's box on the page is
// its font's height, the same box the canvas's font metrics give.
EM_JS(void, dom_compose_picture, (int box, int width, int height, int zoom), {
    const form = Module.elements[box];
    const picture = document.createElement('canvas');
    picture.width = width * zoom;
    picture.height = height * zoom;
    const context = picture.getContext('2d');
    context.imageSmoothingEnabled = false;
    // Boxes on the page are in the page's pixels, the form's box under its
    // zoom; the styles' sizes are the form's own.
    const origin = form.getBoundingClientRect();
    const scale = origin.width / width;
    const whole = (rect) => [Math.round((rect.left - origin.left) / scale) * zoom,
                             Math.round((rect.top - origin.top) / scale) * zoom,
                             Math.round(rect.width / scale) * zoom, Math.round(rect.height / scale) * zoom];
    const exact = (rect) => [(rect.left - origin.left) / scale * zoom, (rect.top - origin.top) / scale * zoom,
                             rect.width / scale * zoom, rect.height / scale * zoom];
    const opaque = (colour) => colour !== 'transparent' && !(colour.startsWith('rgba') && colour.endsWith(', 0)'));

    const words = (node, style) => {
        context.font = style.fontStyle + ' ' + style.fontWeight + ' ' + parseFloat(style.fontSize) * zoom + 'px '
            + style.fontFamily;
        context.fillStyle = style.color;
        context.textBaseline = 'alphabetic';
        const range = document.createRange();
        const text = node.data;
        let start = -1;
        for (let i = 0; i <= text.length; i++) {
            const blank = i === text.length || text[i] === ' ' || text[i] === '\n' || text[i] === '\t';
            if (!blank && start < 0)
                start = i;
            if (!blank || start < 0)
                continue;
            range.setStart(node, start);
            range.setEnd(node, i);
            const word = text.slice(start, i);
            const boxes = range.getClientRects();
            // A word that the page broke over two lines is drawn a letter at a time.
            const pieces = boxes.length === 1 ? [{ piece: word, rect: boxes[0] }] : [...word].map((letter, at) => {
                range.setStart(node, start + at);
                range.setEnd(node, start + at + letter.length);
                return { piece: letter, rect: range.getBoundingClientRect() };
            });
            for (const each of pieces) {
                const piece = each.piece;
                const [left, top, , tall] = exact(each.rect);
                const metrics = context.measureText(piece);
                const ascent = metrics.fontBoundingBoxAscent;
                const descent = metrics.fontBoundingBoxDescent;
                context.fillText(piece, left, top + (tall - ascent - descent) / 2 + ascent);
            }
            start = -1;
        }
    };

    const paint = (element) => {
        const style = getComputedStyle(element);
        if (style.display === 'none')
            return;
        const [left, top, across, down] = whole(element.getBoundingClientRect());
        if (opaque(style.backgroundColor)) {
            context.fillStyle = style.backgroundColor;
            if (style.borderTopLeftRadius === '50%') {
                context.beginPath();
                context.ellipse(left + across / 2, top + down / 2, across / 2, down / 2, 0, 0, 2 * Math.PI);
                context.fill();
            } else {
                context.fillRect(left, top, across, down);
            }
        }
        if (element instanceof HTMLCanvasElement)
            context.drawImage(element, left, top, across, down);
        const clips = style.overflow !== 'visible';
        if (clips) {
            context.save();
            context.beginPath();
            context.rect(left, top, across, down);
            context.clip();
        }
        for (const child of element.childNodes) {
            if (child.nodeType === Node.ELEMENT_NODE)
                paint(child);
            else if (child.nodeType === Node.TEXT_NODE && style.visibility === 'visible')
                words(child, style);
        }
        if (clips)
            context.restore();
    };
    paint(form);
    Module.picture = picture;
});

// A ClipboardItem given the PNG's promise keeps the person's key or click,
// which the browser asks for, while the picture is encoded.
EM_JS(void, dom_copy_picture, (int refused), {
    const picture = Module.picture;
    const target = Module.elements[refused];
    (async () => {
        const png = new Promise((resolve, reject) => picture.toBlob(
            (blob) => blob ? resolve(blob) : reject(new Error('the picture could not be encoded')), 'image/png'));
        await navigator.clipboard.write([new ClipboardItem({ 'image/png': png })]);
    })().catch((error) => {
        console.warn('Skrzevid: the browser did not take the picture onto the clipboard: ' + error);
        target.dispatchEvent(new Event('picturerefused'));
    });
});

// The browser reads the object URL after the click has returned, some
// engines (WebKit) a while after: it lives a minute.
EM_JS(void, dom_save_picture, (const char* name), {
    const fileName = UTF8ToString(name);
    Module.picture.toBlob((blob) => {
        if (!blob) {
            console.warn('Skrzevid: the picture could not be encoded');
            return;
        }
        const link = document.createElement('a');
        link.href = URL.createObjectURL(blob);
        link.download = fileName;
        link.click();
        setTimeout(() => URL.revokeObjectURL(link.href), 60000);
    }, 'image/png');
});

EM_JS(void, dom_copy_link, (const char* query), {
    const address = location.href.split('#')[0].split('?')[0] + UTF8ToString(query);
    (async () => navigator.clipboard.writeText(address))().catch((error) => {
        console.warn('Skrzevid: the browser did not take the link onto the clipboard: ' + error);
    });
});
