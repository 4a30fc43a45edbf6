// The JavaScript side of the picture and the link: the core's picture drawn
// on a canvas, handed to the clipboard or a download. It decides nothing.
#include "web/Clipboard.h"

#include <emscripten/emscripten.h>

EM_JS(void, dom_picture_begin, (const std::uint32_t* pixels, int width, int height, int zoom), {
    const small = document.createElement('canvas');
    small.width = width;
    small.height = height;
    small.getContext('2d').putImageData(
        new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4).slice(), width, height), 0, 0);
    const picture = document.createElement('canvas');
    picture.width = width * zoom;
    picture.height = height * zoom;
    const context = picture.getContext('2d');
    context.imageSmoothingEnabled = false;
    context.drawImage(small, 0, 0, picture.width, picture.height);
    Module.picture = picture;
});

EM_JS(void, dom_picture_text, (const char* text, const char* font, const char* colour, double x, double baseline,
                               int clipLeft, int clipTop, int clipWidth, int clipHeight), {
    const context = Module.picture.getContext('2d');
    context.save();
    context.beginPath();
    context.rect(clipLeft, clipTop, clipWidth, clipHeight);
    context.clip();
    context.font = UTF8ToString(font);
    context.fillStyle = UTF8ToString(colour);
    context.textBaseline = 'alphabetic';
    context.fillText(UTF8ToString(text), x, baseline);
    context.restore();
});

EM_JS(void, dom_picture_disc, (int left, int top, int width, int height, const char* colour), {
    const context = Module.picture.getContext('2d');
    context.fillStyle = UTF8ToString(colour);
    context.beginPath();
    context.ellipse(left + width / 2, top + height / 2, width / 2, height / 2, 0, 0, 2 * Math.PI);
    context.fill();
});

// One canvas's context measures every text, in the fonts the page has.
EM_JS(double, dom_text_advance, (const char* text, const char* font), {
    if (!Module.measure)
        Module.measure = document.createElement('canvas').getContext('2d');
    const context = Module.measure;
    context.font = UTF8ToString(font);
    return context.measureText(UTF8ToString(text)).width;
});

EM_JS(void, dom_font_metrics, (const char* font, double* ascent, double* descent), {
    if (!Module.measure)
        Module.measure = document.createElement('canvas').getContext('2d');
    const context = Module.measure;
    context.font = UTF8ToString(font);
    const metrics = context.measureText('');
    HEAPF64[ascent >> 3] = metrics.fontBoundingBoxAscent;
    HEAPF64[descent >> 3] = metrics.fontBoundingBoxDescent;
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
