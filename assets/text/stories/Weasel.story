left Mayor = MC
right Sorrel = Weasel

[WeaselLv1]
Sorrel: Sorrel, critic. The gate: two stars. The air: crisp, a little underseasoned. | 평론가 미식입니다. 정문은 별 둘. 공기는 바삭하나 싱겁군요.
Mayor: Welcome to Brindlemoor! | 브린들무어에 잘 오셨어요!
Sorrel: The greeting: warm, generous portion. Three stars. | 인사는 따끈하고 양이 넉넉하군요. 별 셋.
Mayor: Do you ever give five? | 별 다섯도 주시나요?
Sorrel: Once. To a soup. I do not discuss it. | 딱 한 번, 어느 수프에 줬죠. 그 얘긴 하지 않겠습니다.
Sorrel: Now, your kitchens. Act naturally. I am incognito. | 자, 주방으로 가죠. 자연스럽게 구세요. 암행 중이거든요.

[WeaselLv4]
Sorrel: Your grilled clams: bold, smoky, a triumph. Four stars. I am desolate. | 조개구이는 대담하고 그윽한 걸작. 별 넷. 절망적이군요.
Mayor: Isn't four good? | 넷이면 좋은 거 아니에요?
Sorrel: Nine hundred restaurants, Mayor, and none of them is the soup. | 식당 구백 곳을 돌았지만 그 수프는 없었습니다.
? The one you don't discuss? | 얘기 안 하신다던 그 수프요?
? Who was the chef? | 어느 요리사 솜씨였는데요?
Sorrel: My mother. Her turnip soup. Wet evenings, a chipped blue bowl. She left no recipe. | 어머니의 순무 수프. 비 오는 저녁, 이 빠진 그릇. 조리법은 안 남기셨고요.
Sorrel: It had a dark, mysterious finish that I have never met again. | 끝맛이 깊고 오묘했는데 다시는 만나지 못했죠.
Sorrel: Your listening: attentive, not too sweet. Three and a half. | 경청하는 태도, 담백하고 좋군요. 별 셋 반.

[WeaselLv7]
Sorrel: Attempt sixty. Mountain turnips, spring water, a copper pot. Taste. | 예순 번째 시도. 고랭지 순무, 샘물, 구리 냄비. 드셔 보시죠.
Mayor: That's the best soup I've ever had. | 제가 먹어 본 수프 중에 최고예요.
Sorrel: Yes, it's flawless. Pour it away. | 네, 흠잡을 데 없죠. 버리세요.
Mayor: What was she like, while she was cooking? | 어머니는 요리할 때 어떠셨어요?
Sorrel: Hopeless. Forever leaving the stove to hear about my day. | 엉망이셨죠. 제 하루 얘기를 듣느라 늘 불 앞을 비우셨으니.
Sorrel: I was a child of many opinions. It could take an hour. | 전 할 말이 많은 아이였거든요. 한 시간씩 걸렸습니다.
Mayor: An hour. Hm. Come to supper one evening, Sorrel. | 한 시간이라. 흠. 언제 저녁 드시러 한번 오세요.

[WeaselLv10]
Mayor: The turnips are on. Sit down, and tell me all about your day. | 순무는 불에 올렸어요. 앉아서 오늘 하루 얘기 좀 해 주세요.
Sorrel: All of it? Well. The dawn was overdone, to begin with... | 전부요? 그럼. 우선 아침놀이 너무 익었더군요...
Sorrel: ...and the sunset, frankly, derivative. Mayor, is something burning? | ...노을은 솔직히 어제 것의 재탕이었고. 촌장님, 뭐 타는 냄새 안 나요?
Mayor: Just about ready, then. Here you are. | 그럼 다 됐네요. 자, 드세요.
Sorrel: Lumpy. Grey. Stuck to the pot. I shall take one spoonful, out of pity. | 덩어리지고 칙칙하고 눌어붙었군요. 예의상 한 술만.
Sorrel: ...The dark, mysterious finish. | ...깊고 오묘한 그 끝맛.
Sorrel: She burned it. Every night, she burned it, because she was listening to me. | 태우셨던 거군요. 매일 밤, 제 얘기를 들어 주시느라.
? How many stars? | 별은 몇 개예요?
? There's more in the pot. | 냄비에 더 있어요.
Sorrel: I cannot count just now. My eyes are overseasoned. Fill the bowl, please. | 눈에 간이 세서 지금은 별을 못 세겠군요. 한 그릇 더 주세요.
Sorrel: Five. The soup, and the company. | 다섯입니다. 수프도, 함께 먹는 이도.
