left Mayor = MC
right Ripple = Site2StaffB

[Site2StaffBLv1]
Ripple: Good morning, Brindlemoor! Ripple here, with the outlook for this interview! | 안녕하십니까! 오늘의 면접 날씨를 전해 드릴 개굴입니다!
Ripple: A cold start, with a ninety per cent chance of being shown the door. | 쌀쌀하게 시작해 불합격 확률은 구십 퍼센트로 예상됩니다.
Mayor: You've got the job. | 합격이에요.
Ripple: Wrong again! That's why the weather station let me go. | 또 빗나갔군요! 이래서 기상대에서 잘렸습니다.
Mayor: Just go round with your bucket and collect the coins. | 양동이 들고 다니면서 동전만 걷어 주시면 돼요.
Ripple: Scattered coins, clearing shortly! Back to you, Mayor! | 곳곳에 동전이 흩어져 있겠으나 곧 개겠습니다! 이상 현장이었습니다!

[Site2StaffBLv4]
Ripple: Today: glorious sunshine, not a cloud! | 오늘은 구름 한 점 없이 화창하겠습니다!
Mayor: Why is everybody running to take their washing in? | 왜 다들 빨래를 걷으러 뛰어가죠?
Ripple: I have a loyal following. | 애청자가 많아서 그렇습니다.
Ripple: Four thousand forecasts, and not one right. And me a frog! | 예보 사천 번에 적중은 영 번. 명색이 개구리인데 말입니다!
? Can't frogs feel the rain coming? | 개구리는 비 오는 걸 느끼잖아요?
? Do your knees not tell you? | 무릎이 쑤시거나 하진 않아요?
Ripple: Oh, my knees say it will pour. But the nursery has its picnic today. | 무릎은 폭우라고 합니다. 하지만 오늘 유치원 소풍이거든요.
Mayor: So you said sunshine. | 그래서 맑다고 했군요.
Ripple: They had such hopeful little faces. | 애들 눈이 너무 초롱초롱해서요.
Ripple: We are now getting reports of some very wet sunshine. Do share my bucket. | 지금 매우 축축한 햇살이 내리고 있습니다. 양동이 같이 쓰시죠.

[Site2StaffBLv7]
Ripple: A deep depression is sitting over the frog. | 개구리 상공에 짙은 저기압이 머물고 있습니다.
Mayor: What's brought that on? | 무슨 일로요?
Ripple: My knees say gales, on the night of the lantern fair. Everyone's worked so hard. | 무릎이 그러는데, 등불 축제 밤에 강풍이 옵니다. 다들 열심히 준비했는데요.
Ripple: I could say "light breezes". They'd have three more happy days. | 산들바람이라고 하면 사흘은 더 행복할 텐데 말입니다.
? And then no lanterns. | 그리고 등불은 다 날아가겠죠.
? Or three days to get ready. | 사흘이면 대비할 수도 있어요.
Ripple: Nobody likes the one who brings the rain, Mayor. | 비 소식 전하는 이를 누가 좋아하겠습니까.
Mayor: They like the one who brings the umbrella. I'll stand next to you. | 우산 챙겨 주는 이는 좋아하죠. 제가 옆에 서 있을게요.
Ripple: Ahem. Here is a w-warning. Saturday will be... absolutely horrible. | 흠흠. 트, 특보입니다. 토요일은... 아주 고약하겠습니다.
Ripple: Oh my. Visibility is suddenly excellent. | 어라. 갑자기 시야가 탁 트입니다.

[Site2StaffBLv10]
Ripple: Gales! Hail! A flying wheelbarrow! At six o'clock exactly! | 강풍! 우박! 날아가는 손수레! 정확히 여섯 시였습니다!
Mayor: And every lantern safe indoors. You were right, Ripple. | 등불은 전부 실내에서 무사했고요. 맞혔어요, 개굴 씨.
Ripple: They held the fair on the stairs. They gave three cheers. For bad news! | 축제는 계단에서 열었고, 만세 삼창까지 나왔습니다. 나쁜 소식에도요!
Ripple: The weather station has rung. They want me back. | 기상대에서 연락이 왔습니다. 돌아오라고요.
? What's the outlook? | 그래서 전망은요?
? We'd miss you terribly. | 가시면 많이 허전할 거예요.
Ripple: The frog is expected to remain stationary over Brindlemoor. | 개구리는 브린들무어 상공에 정체할 것으로 보입니다.
Ripple: Long range: warm spells, good company, lasting for years. | 장기 예보입니다. 좋은 이웃과 포근한 날이 여러 해 이어집니다.
Mayor: Is that what you hope, or what your knees say? | 그건 희망 사항이에요, 무릎이 하는 말이에요?
Ripple: For the first time, Mayor, both. | 처음으로, 둘 다입니다.
